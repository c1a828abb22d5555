#pragma once

#include <QWidget>

namespace corvalle {

// A view filled with a translucent material. Without a compositor nothing behind a window can
// show through, so the material is its tint over the window colour. [main]
class SettingsBlurView : public QWidget {
    Q_OBJECT

public:
    enum class Material { ultraThin, thin, regular, thick, ultraThick, bar };

    explicit SettingsBlurView(Material material = Material::regular, QWidget* parent = nullptr);

    Material material() const { return material_; }
    // How much of the window colour the material lays over what lies behind it.
    static double coverage(Material material);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Material material_;
};

}  // namespace corvalle
