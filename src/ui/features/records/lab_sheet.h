#pragma once

#include <QByteArray>
#include <chrono>
#include <string>

#include "l10n/app_texts.h"
#include "ui/features/records/record_chart_painter.h"
#include "ui/logic/app_palette.h"

namespace quorvel {

// What a lab sheet shows: its title, when it was made, and the chart as the sheet shows it; the
// fit is the XY plot's, of the chart's columns, whichever chart is shown.
struct LabSheetContent {
    std::string title;
    std::chrono::system_clock::time_point madeAt;
    RecordChartContent chart;
};

// A printable lab sheet as a PDF on A4 paper: the title, the date and time, the sensors, the
// chart as vector graphics, the fit with its uncertainty, the table of rows over as many pages as
// it needs and room for notes, every font embedded. Empty when the document could not be made.
// Touches no widget, so it may be made on any thread.
class LabSheet {
public:
    // Sizes in points: A4 and its margins.
    static constexpr double pageWidth = 595.276;
    static constexpr double pageHeight = 841.89;
    static constexpr double margin = 42;

    LabSheet(const AppPalette& palette, const AppTexts& l10n) : palette_(palette), l10n_(l10n) {}

    [[nodiscard]] QByteArray pdf(const LabSheetContent& content) const;

private:
    const AppPalette& palette_;
    const AppTexts& l10n_;
};

}  // namespace quorvel
