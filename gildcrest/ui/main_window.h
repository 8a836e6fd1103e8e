#pragma once

#include "break_even.h"
#include "frame_window.h"
#include "update_command.h"
#include "profit_chart.h"
#include "trade.h"

#include <exception>
#include <memory>

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;
class QStatusBar;
class QToolButton;

namespace common {
class NumericEdit;
}

namespace gildcrest {

class ChartGrid;
class TQRPaymentChart;

// The trade's figures that the printed chart shows, one field each.
enum class TradeFigure {
    BuyPrice,
    Shares,
    BuyCommissionPaid,
    TotalPaid,
    SellPrice,
    GrossProfit,
    SellCommissionPaid,
    NetProfit,
};

// The stock calculator: the trade's entry and result fields, the increment
// and the net-profit chart, recalculated on every change of an entry field.
class TfrmMain : public common::FrameWindow {
    Q_OBJECT

public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Handlers, named after the events and commands that run them.
    void FormCreate();
    void CalcStock();
    void SetBuyCommissionType();
    void SetSellCommissionType();
    void Reset();
    void CleanGrid();
    void AllowPrinting();
    void AppOnException(std::exception_ptr error) override;
    void ShowFracCalc();
    void ShowAbout();
    void mnuHelpContentsClick();
    void mnuHelpSearchClick();
    void mnuHelpHowClick();
    void MnuFilePrinterSetupClick();
    void mnuFilePrintClick();
    // Opens the update wizard; the window's update check keeps its results for the run.
    void ShowUpdate();
    common::UpdateCommand& updateCommand() { return updateCommand_; }
    void mnuFileExitClick();

    // Read by the printed chart and written by the fraction calculator.
    common::NumericEdit* buyPriceField() const { return edtStockBuyPrice; }
    common::NumericEdit* sellPriceField() const { return edtStockSellPrice; }
    const ProfitChart& chart() const { return chart_; }

    // Read by the printed chart: a figure as its field's text reads (throws
    // ConversionError for a text that is no number), and a chart cell's text
    // as the grid shows it.
    double tradeFigure(TradeFigure figure) const;
    QString shownCellText(int column, int row) const;

private:
    void buildToolBar(QWidget* panel);
    void buildTradeBand(QWidget* panel);
    void buildIncrementBand(QWidget* panel);
    void buildMenus();
    void connectHandlers();
    void setTabOrder();
    void FormClose() override;
    void setCommissionType(TCommissionType& type, TCommissionType chosen, common::NumericEdit* field,
                           QLabel* caption);
    void setResetEnabled(bool enabled);
    void setFractionText(const QString& text);
    void showBreakEven(const BreakEven& figures);

    // The state besides the controls.
    TCommissionType buyCommissionType_ = TCommissionType::ctFee;
    TCommissionType sellCommissionType_ = TCommissionType::ctFee;
    ProfitChart chart_;
    bool faultReported_ = false;
    // Made on the first print: most runs never print.
    std::unique_ptr<TQRPaymentChart> QRPaymentChart_;

    // Tool bar.
    QFrame* Panel1 = nullptr;
    QToolButton* btnFracCalc = nullptr;
    QToolButton* btnPrint = nullptr;
    QToolButton* btnReset = nullptr;
    QToolButton* btnHelp = nullptr;
    QToolButton* oxGraphicButton2 = nullptr;
    QToolButton* oxGraphicButton1 = nullptr;
    QLabel* lblCompany = nullptr;

    // Trade band.
    QFrame* Panel24 = nullptr;
    common::NumericEdit* edtStockBuyPrice = nullptr;
    common::NumericEdit* edtStockShares = nullptr;
    common::NumericEdit* edtStockBuyCommission = nullptr;
    common::NumericEdit* edtBuyCommissionPaid = nullptr;
    common::NumericEdit* edtStockTotalPaid = nullptr;
    common::NumericEdit* edtStockSellPrice = nullptr;
    common::NumericEdit* edtStockGrossProfit = nullptr;
    common::NumericEdit* edtStockSellCommission = nullptr;
    common::NumericEdit* edtSellCommissionPaid = nullptr;
    common::NumericEdit* edtStockProfit = nullptr;
    QToolButton* ExplorerButton1 = nullptr;
    QToolButton* ExplorerButton2 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QRadioButton* rbBfee = nullptr;
    QRadioButton* rbBpercent = nullptr;
    QRadioButton* rbSfee = nullptr;
    QRadioButton* rbSpercent = nullptr;
    QLabel* lblCommissionBuy = nullptr;
    QLabel* lblCommissionSell = nullptr;

    // Increment band and chart.
    common::NumericEdit* edtSpread = nullptr;
    QComboBox* cbSpread = nullptr;
    common::NumericEdit* edtTotalSpread = nullptr;
    ChartGrid* grdSP = nullptr;
    QStatusBar* StatusBar = nullptr;
    // Break-even price and return, at the right of the status bar.
    QLabel* lblBreakEven = nullptr;

    // The menu entries that the window switches on and off.
    QAction* mnuFileReset = nullptr;
    QAction* MnuFilePrint = nullptr;

    common::UpdateCommand updateCommand_{program(), this};
};

} // namespace gildcrest
