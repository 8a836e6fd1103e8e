#pragma once

#include "frame_window.h"
#include "update_command.h"
#include "projection.h"
#include "settings_place.h"

#include <QSet>

#include <array>
#include <exception>
#include <memory>

class QAction;
class QLabel;
class QStatusBar;
class QTabWidget;
class QToolButton;

namespace common {
class LinkLabel;
class PictureField;
}

namespace fernwick {

class TQRPaymentChart;
class TfrmGrowthChart;

// The debt-versus-investment calculator: an introduction page and a page
// with the three inputs above ten years of results, recalculated whenever an
// input is left or the page is entered.
class TfrmMain : public common::FrameWindow {
    Q_OBJECT

public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Named after the events and commands that run them.
    void FormCreate();
    void FormActivate();
    void CalculatePayVsInvest();
    void Reset();
    void AllowPrinting();
    void DisallowPrinting();
    void AllowReset();
    void DisallowReset();
    void btnForwardClick();
    void nbkMainPageChanged(int page);
    void ShowDisclaimer();
    void MnuHelpAboutClick();
    void MnuHelpContentsClick();
    void MnuHelpSearchClick();
    void MnuHelpHowClick();
    void Exit();
    void mnuFilePrintSetupClick();
    void Print();
    // Copies the inputs and the ten years, as the page shows them, to the clipboard.
    void CopyResultsTable();
    // Opens the growth chart window, or brings it to the front, showing the current inputs.
    void ShowGrowthChart();
    // Opens the update wizard; the window's update check keeps its results for the run.
    void ShowUpdate();
    common::UpdateCommand& updateCommand() { return updateCommand_; }
    void SaveValuesAtExit();
    void AppOnException(std::exception_ptr error) override;

    const SettingsFiles& settingsFiles() const { return settingsFiles_; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolBar(QWidget* panel);
    void buildIntroductionPage(QWidget* page);
    void buildMathPage(QWidget* page);
    void buildMenus();
    void connectHandlers();
    void FormClose() override;
    // Tool buttons, menus and keys leave the focus where it was: an input
    // being edited has not been left, and its results are still the old ones.
    void recalculateEditedInput();
    bool isInput(const QObject* control) const;
    // The open chart follows every new calculation.
    void refreshGrowthChart();

    SettingsFiles settingsFiles_;
    bool valuesRead_ = false;
    QSet<const common::PictureField*> enteredByUser_;
    // The input whose selection the user made (mouse, Shift+keys, select
    // all), rather than the one entering it made.
    const QObject* selectedByUser_ = nullptr;
    // Made on the first print: most runs never print, and start-up stays short.
    std::unique_ptr<TQRPaymentChart> QRPaymentChart;
    // Made when first asked for, with the chart library it loads.
    TfrmGrowthChart* frmGrowthChart = nullptr;

    // Tool bar.
    QToolButton* btnPrint = nullptr;
    QToolButton* btnPrintSetup = nullptr;
    QToolButton* btnDisclaim = nullptr;
    QToolButton* btnReset = nullptr;
    QToolButton* btnUpdate = nullptr;
    QToolButton* btnHelp = nullptr;
    QToolButton* btnExit = nullptr;
    QLabel* lblCompany = nullptr;
    common::LinkLabel* urlQuintmoor = nullptr;

    QTabWidget* nbkMain = nullptr;
    QToolButton* btnForward = nullptr;
    common::PictureField* edtCash = nullptr;
    common::PictureField* edtDebtInterest = nullptr;
    common::PictureField* edtInvestmentReturn = nullptr;
    std::array<common::PictureField*, ProjectionYears> edtInvestment{};
    std::array<common::PictureField*, ProjectionYears> edtDebt{};
    std::array<common::PictureField*, ProjectionYears> edtDifference{};
    QStatusBar* StatusBar1 = nullptr;

    // The menu entries that the window switches on and off.
    QAction* mnuFileReset = nullptr;
    QAction* mnuFilePrint = nullptr;
    QAction* mnuPopPrint = nullptr;
    QAction* mnuPopReset = nullptr;

    common::UpdateCommand updateCommand_{program(), this};
};

} // namespace fernwick
