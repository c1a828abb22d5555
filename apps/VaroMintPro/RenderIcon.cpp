// Draws an SVG picture into a square PNG of the given side: the icon theme's raster sizes are made
// from the one drawing at build time.
//   varomint_render_icon <in.svg> <side> <out.png>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    bool sideIsNumber = false;
    const int side = arguments.value(2).toInt(&sideIsNumber);
    if (arguments.size() != 4 || !sideIsNumber || side <= 0) {
        std::fputs("usage: varomint_render_icon <in.svg> <side> <out.png>\n", stderr);
        return 2;
    }
    QSvgRenderer svg(arguments[1]);
    if (!svg.isValid()) {
        std::fprintf(stderr, "varomint_render_icon: %s is not a readable SVG picture\n", qPrintable(arguments[1]));
        return 1;
    }
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    painter.end();
    if (!image.save(arguments[3], "PNG")) {
        std::fprintf(stderr, "varomint_render_icon: cannot write %s\n", qPrintable(arguments[3]));
        return 1;
    }
    return 0;
}
