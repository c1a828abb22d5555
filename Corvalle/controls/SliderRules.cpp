#include "Corvalle/controls/SliderRules.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <locale.h>

namespace corvalle {

namespace {

bool isFloatConversion(QChar c) { return QStringLiteral("fFeEgGaA").contains(c); }

// The end of the conversion that starts at `percent`, or -1 when it is not a floating one.
qsizetype floatConversionEnd(const QString& format, qsizetype percent) {
    qsizetype i = percent + 1;
    while (i < format.size() && QStringLiteral("-+ #0").contains(format[i])) ++i;
    while (i < format.size() && format[i].isDigit()) ++i;
    if (i < format.size() && format[i] == u'.') {
        ++i;
        while (i < format.size() && format[i].isDigit()) ++i;
    }
    if (i < format.size() && (format[i] == u'l' || format[i] == u'L')) ++i;
    if (i < format.size() && isFloatConversion(format[i])) return i + 1;
    return -1;
}

// One conversion as the C library prints it (round half to even on the exact binary value), in
// the "C" numeric locale whatever the process's locale is.
QString printConversion(const QString& conversion, double value) {
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
    const locale_t previous = c ? uselocale(c) : locale_t(nullptr);
    const QByteArray format = conversion.toLatin1();
    char buffer[512];
    const int n = std::snprintf(buffer, sizeof buffer, format.constData(), value);
    if (previous) uselocale(previous);
    if (n < 0) return {};
    return QString::fromLatin1(buffer, std::min(n, int(sizeof buffer) - 1));
}

}  // namespace

QString formatSliderValue(const QString& format, double value) {
    QString out;
    bool filled = false;
    for (qsizetype i = 0; i < format.size();) {
        if (format[i] != u'%') {
            out += format[i++];
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == u'%') {
            out += u'%';
            i += 2;
            continue;
        }
        const qsizetype end = filled ? -1 : floatConversionEnd(format, i);
        if (end < 0) {
            out += format[i++];
            continue;
        }
        QString conversion = format.mid(i, end - i);
        conversion.remove(u'l').remove(u'L');
        out += printConversion(conversion, value);
        filled = true;
        i = end;
    }
    return out;
}

std::optional<double> neverZeroReplacement(double value, SliderRange range, double step) {
    if (value != 0) return std::nullopt;
    if (range.lower > 0) return range.lower;
    if (range.upper >= 1) return 1.0;
    // A range that ends below 1: the first step off 0 that the range still holds.
    const double offset = step > 0 ? step : 1;
    if (range.upper > 0) return std::min(offset, range.upper);
    if (range.lower < 0) return std::max(-offset, range.lower);
    return std::nullopt;  // 0 is the only value of the range
}

int sliderStepCount(SliderRange range, double step) {
    if (!(step > 0) || !(range.upper > range.lower)) return 0;
    const double steps = std::floor((range.upper - range.lower) / step + 1e-9);
    return int(std::min(steps, 1e6));
}

int sliderPosition(double value, SliderRange range, double step) {
    const int count = sliderStepCount(range, step);
    if (count == 0 || !std::isfinite(value)) return 0;
    const double position = std::round((value - range.lower) / step);
    return int(std::clamp(position, 0.0, double(count)));
}

double sliderValueAt(int position, SliderRange range, double step) {
    if (sliderStepCount(range, step) == 0) return range.lower;
    return range.lower + position * step;
}

}  // namespace corvalle
