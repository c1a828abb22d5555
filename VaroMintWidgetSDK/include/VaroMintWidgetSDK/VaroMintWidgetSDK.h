/* The interface VaroMint Pro plug-in widgets are built against. Plain C, so a plug-in needs
 * neither the host's compiler nor its Qt build.
 *
 * A plug-in is a bundle folder "Name.bundle" holding "Contents/Info.plist" and the shared library
 * "Contents/MacOS/<CFBundleExecutable>". The library exports vmp_widget_principal, which the host
 * calls once per load, and expands VMP_EXPORT_PROVIDER_WITNESSES() once in one of its files.
 *
 * Ownership: every string, array and record a plug-in returns stays owned by the plug-in and
 * valid until the object it came from is destroyed; the host copies what it keeps. Every
 * callback runs on the host's main thread. */
#ifndef VAROMINT_WIDGET_SDK_H
#define VAROMINT_WIDGET_SDK_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define VMP_EXPORT __attribute__((visibility("default")))

/* The number of provider functions of this revision of the interface, in table order
 * (VmpProviderFunctions). A plug-in built against an older revision implements fewer and is
 * refused before any of its code runs. */
#define VMP_PROVIDER_REQUIREMENT_COUNT 9

/* ---- Compatibility markers
 * One 13-byte marker per provider function the plug-in implements, in a section of its own. The
 * host counts them in the library file without loading it. */
#define VMP_WITNESS_STRINGIFY_(x) #x
#define VMP_WITNESS_STRINGIFY(x) VMP_WITNESS_STRINGIFY_(x)
#define VMP_PROVIDER_WITNESSES(count)                                      \
    __asm__(".pushsection .vmp_provider_witnesses,\"a\",@progbits\n"       \
            ".rept " VMP_WITNESS_STRINGIFY(count) "\n"                      \
            ".ascii \"Provider" "AadEP\"\n"                                 \
            ".endr\n"                                                       \
            ".popsection")
#define VMP_EXPORT_PROVIDER_WITNESSES() VMP_PROVIDER_WITNESSES(VMP_PROVIDER_REQUIREMENT_COUNT)

/* ---- Values */

typedef enum VmpOrientation { VMP_ORIENTATION_HORIZONTAL = 0, VMP_ORIENTATION_VERTICAL = 1 } VmpOrientation;

/* Colours are 0xAARRGGBB. */
typedef uint32_t VmpColor;

typedef enum VmpTextAlignment {
    VMP_TEXT_ALIGN_LEADING = 0,
    VMP_TEXT_ALIGN_CENTER = 1,
    VMP_TEXT_ALIGN_TRAILING = 2
} VmpTextAlignment;

/* ---- Options, in tag order */

typedef enum VmpSettingTag {
    VMP_SETTING_TOGGLE = 0,
    VMP_SETTING_PICKER = 1,
    VMP_SETTING_SLIDER = 2,
    VMP_SETTING_TEXT_FIELD = 3,
    VMP_SETTING_TABLE = 4
} VmpSettingTag;

typedef enum VmpTableColumnKind { VMP_COLUMN_TEXT = 0, VMP_COLUMN_PICKER = 1 } VmpTableColumnKind;

typedef struct VmpTableColumn {
    const char* key;
    const char* title;
    uint32_t kind;           /* VmpTableColumnKind */
    const char* placeholder; /* text columns */
    const char* const* options; /* picker columns */
    size_t option_count;
    int is_flexible;
} VmpTableColumn;

/* One row of a table: column key to text, `count` pairs. */
typedef struct VmpTableRow {
    const char* const* keys;
    const char* const* values;
    size_t count;
} VmpTableRow;

/* One option. `key` and `label` always; the other fields as the tag says:
 * toggle: default_flag; picker: options, default_string; slider: minimum, maximum, step,
 * default_number; text field: placeholder, default_string; table: description, columns,
 * default_rows. */
typedef struct VmpSetting {
    uint32_t tag; /* VmpSettingTag */
    const char* key;
    const char* label;
    int default_flag;
    const char* const* options;
    size_t option_count;
    const char* default_string;
    double minimum;
    double maximum;
    double step;
    double default_number;
    const char* placeholder;
    const char* description;
    const VmpTableColumn* columns;
    size_t column_count;
    const VmpTableRow* default_rows;
    size_t default_row_count;
} VmpSetting;

/* ---- Drawing: a view is a paint callback over the host's canvas, in points, origin top left. */

typedef struct VmpCanvas {
    void* context;
    void (*fill_rect)(void* context, double x, double y, double w, double h, double corner_radius, VmpColor color);
    void (*stroke_rect)(void* context, double x, double y, double w, double h, double corner_radius, double line_width,
                        VmpColor color);
    void (*fill_ellipse)(void* context, double x, double y, double w, double h, VmpColor color);
    void (*draw_line)(void* context, double x1, double y1, double x2, double y2, double line_width, VmpColor color);
    /* UTF-8 text, one line, elided to the box. `weight` 100 to 900. */
    void (*draw_text)(void* context, const char* text, double x, double y, double w, double h, double point_size,
                      int weight, uint32_t alignment, VmpColor color);
    /* A symbol of the host's set by name, fitted into the box. */
    void (*draw_symbol)(void* context, const char* name, double x, double y, double w, double h, VmpColor color);
} VmpCanvas;

/* What the host gives a view it hosts. */
typedef struct VmpViewHost {
    void* context;
    /* Paint the view again soon. */
    void (*request_redraw)(void* context);
} VmpViewHost;

typedef struct VmpView {
    void* self;
    void (*paint)(void* self, const VmpCanvas* canvas, double width, double height);
    /* Optional: the size the view wants (panels); NULL to take what the host gives. */
    void (*preferred_size)(void* self, double* width, double* height);
    /* Optional: a click at a point of the view. */
    void (*click)(void* self, double x, double y);
    /* Called once when the host drops the view. */
    void (*destroy)(void* self);
} VmpView;

/* ---- The provider */

/* Requirements in this order; the fourth is reserved and never called. */
typedef struct VmpProviderFunctions {
    const char* (*widget_id)(void* self);
    const char* (*name)(void* self);
    const char* (*icon_symbol)(void* self);
    void (*reserved)(void* self);
    /* Orientation codes (VmpOrientation) the widget may be shown in. */
    const int32_t* (*supported_orientations)(void* self, size_t* count);
    /* The tile's content for a slot of width x height points. */
    VmpView* (*make_content_view)(void* self, int is_vertical, double width, double height,
                                  const VmpViewHost* host);
    const VmpSetting* (*settings)(void* self, size_t* count);
    void (*perform_click)(void* self);
    /* NULL when the widget has no panel. `hide_panel(hide_context)` hides the shared panel. */
    VmpView* (*make_panel_view)(void* self, void (*hide_panel)(void* hide_context), void* hide_context,
                                const VmpViewHost* host);
} VmpProviderFunctions;

/* Optional extension, found with query_interface(VMP_SCROLL_HANDLING_INTERFACE). */
#define VMP_SCROLL_HANDLING_INTERFACE "WidgetScrollHandling"
typedef struct VmpScrollHandling {
    /* `delta` runs along the dock's scroll axis; nonzero when the widget used it. */
    int (*handle_scroll)(void* self, int is_fluid_gesture, double delta);
    /* The stack no longer routes scrolls to the widget. */
    void (*end_scroll_handling)(void* self);
} VmpScrollHandling;

typedef struct VmpProvider {
    /* VMP_PROVIDER_REQUIREMENT_COUNT of the header the plug-in was built with. */
    uint32_t requirement_count;
    void* self;
    const VmpProviderFunctions* functions;
    /* Optional: an extension table by name, or NULL. */
    const void* (*query_interface)(void* self, const char* name);
    /* Called once when the host drops the provider, after every view it made. */
    void (*destroy)(void* self);
} VmpProvider;

/* ---- What the host offers a plug-in */

typedef struct VmpHostApi {
    void* context;
    /* The values of the widget's options, stored under "widget." + widget id + "." + key, else
     * the default given. */
    int (*get_bool)(void* context, const char* widget_id, const char* key, int default_value);
    double (*get_double)(void* context, const char* widget_id, const char* key, double default_value);
    /* Copies the UTF-8 value, NUL-terminated and cut to `capacity`, into `buffer`; returns the
     * value's full length in bytes without the NUL. */
    size_t (*get_string)(void* context, const char* widget_id, const char* key, const char* default_value,
                         char* buffer, size_t capacity);
    /* The table's rows as JSON text (an array of objects with string members), as get_string;
     * `default_json` when nothing valid is stored. */
    size_t (*get_table_rows_json)(void* context, const char* widget_id, const char* key, const char* default_json,
                                  char* buffer, size_t capacity);
} VmpHostApi;

/* The principal entry point of a plug-in: a new provider, or NULL. `host` outlives it. */
typedef VmpProvider* (*VmpWidgetPrincipalFunction)(const VmpHostApi* host);
#define VMP_WIDGET_PRINCIPAL_SYMBOL "vmp_widget_principal"

/* ---- Exported by the SDK library the host links */

/* The mangled name of the provider protocol type; the host forms its descriptor's symbol from it. */
VMP_EXPORT const char* vmp_provider_protocol_mangled_name(void);

#ifdef __cplusplus
}
#endif

#endif /* VAROMINT_WIDGET_SDK_H */
