#pragma once

#include "report_elements.h"
#include "web_addresses.h"

#include <QRectF>
#include <QString>

// What fernwick's printed pages share, so that they look alike: the fonts,
// the rules across the page and the labels, placed in report units from
// their band's top-left corner.
namespace fernwick::page_parts {

inline const common::ReportFont kTitleFont{QStringLiteral("Arial"), 27, true};
inline const common::ReportFont kHeadingFont{QStringLiteral("Arial"), 13, true};
inline const common::ReportFont kValueFont{QStringLiteral("Arial"), 13, false};
inline const common::ReportFont kFooterFont{QStringLiteral("Arial"), 11, false};

inline constexpr double kRuleLeft = 30;
inline constexpr double kRuleWidth = 735;

inline common::ReportLabel& label(common::ReportBand& band, QRectF box, const common::ReportFont& font,
                                  common::TextAlignment alignment, const QString& text = {},
                                  common::LabelSizing sizing = common::LabelSizing::AutoSize)
{
    return band.add<common::ReportLabel>(common::LabelLayout{box, font, alignment, sizing}, text);
}

// A rule across the page.
inline void rule(common::ReportBand& band, double top)
{
    band.add<common::ReportRule>(QRectF(kRuleLeft, top, kRuleWidth, 4));
}

inline QString makerAddress()
{
    return QString::fromUtf16(common::kMakerHost);
}

} // namespace fernwick::page_parts
