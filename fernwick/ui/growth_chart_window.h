#pragma once

#include "growth_chart_content.h"

#include <QDialog>

#include <memory>

class QPushButton;

namespace fernwick {

struct GrowthChartLibrary;
class TQRGrowthChart;

// The growth chart: the investment and the debt over years 0 to 10 as two
// lines over the difference as bars. A window of its own beside the main
// window, which shows it again with the current inputs each time it is
// asked for, and prints it through the print preview. Esc closes it.
class TfrmGrowthChart : public QDialog {
    Q_OBJECT

public:
    TfrmGrowthChart(const GrowthChartLibrary& library, QWidget* parent);
    ~TfrmGrowthChart() override;

    // Draws the ten years of these inputs.
    void ShowProjection(double cash, double debtInterest, double investmentReturn);
    // The chart on a page, in the print preview.
    void Print();

private:
    const GrowthChartLibrary& library_;
    double cash_ = 0;
    double debtInterest_ = 0;
    double investmentReturn_ = 0;
    GrowthChartContent content_;
    // Made on the first print.
    std::unique_ptr<TQRGrowthChart> QRGrowthChart;

    QWidget* chvGrowth;
    QPushButton* btnPrint;
    QPushButton* btnClose;
};

} // namespace fernwick
