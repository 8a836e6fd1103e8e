/*
 * Builds and runs the fixed-size main window of a share trade profit calculator: a toolbar, a
 * trade band of buy and sell entry and result fields, an increment band, a profit chart and a
 * break-even label in the status bar. The constructor builds every widget, then the menus, size
 * and tab order, connects the handlers, and only then runs FormCreate. Changing or leaving an
 * entry or result field, the fraction box or the chart runs CalcStock. CalcStock reads the inputs
 * step by step, writes the buy and sell results, fills chart_ and shows the break-even.
 * AppOnException reports an arithmetic fault only once, sharing faultReported_ with CalcStock,
 * which clears it after each success.
 */
#include "main_window.h"

#include "about_box.h"
#include "app_frame.h"
#include "chart_grid.h"
#include "exit_watch.h"
#include "form_parts.h"
#include "frac_calc.h"
#include "fractions.h"
#include "help_viewer.h"
#include "maker.h"
#include "numeric_edit.h"
#include "wait_cursor.h"
#include "payment_chart_report.h"
#include "program.h"
#include "radio_pair.h"
#include "report_printer.h"
#include "window_placement.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QToolButton>

using common::AppFrame;
using common::NumericEdit;

namespace gildcrest {

namespace {

// The client area stacks the toolbar over the trade panel, 33 + 334 = 367 high; the constructor
// adds the menu bar's height and this status bar height to size the window.
constexpr int kClientWidth = 622;
constexpr int kToolBarHeight = 33;
constexpr int kTradePanelHeight = 334;
constexpr int kStatusBarHeight = 19;
// As far from the window's right edge as the status bar's hints stand from its left.
constexpr int kBreakEvenRightMargin = 6;

// Decimal places the fields show: prices five, money two, and a commission entered as a percent
// three, which setCommissionType switches in when % is chosen.
constexpr int kPriceDecimals = 5;
constexpr int kMoneyDecimals = 2;
constexpr int kPercentDecimals = 3;

// Rows of the trade band.
constexpr int kBuyCaptionTop = 9;
// Each field row sits under its caption row, buy at 9 then 26 and sell at 51 then 65, all inside
// the 92-pixel trade bevel drawn in buildTradeBand.
constexpr int kBuyFieldTop = 26;
constexpr int kSellCaptionTop = 51;
constexpr int kSellFieldTop = 65;
constexpr int kFieldWidth = 80;
constexpr int kFieldHeight = 22;
constexpr int kCaptionHeight = 14;
// A caption reaches this far past each side of its field, so it is 80 + 2 * 8 = 96 wide and starts
// 8 left of the field's column.
constexpr int kCaptionOverhang = 8;

// Columns of the trade band (left edges).
constexpr int kPriceColumn = 51;
// The fraction-calculator buttons sit just right of the price fields: 51 + 80 = 131.
constexpr int kFractionButtonColumn = 131;
constexpr int kSharesColumn = 164;
constexpr int kCommissionTypeColumn = 254;
constexpr int kCommissionColumn = 343;
constexpr int kCommissionPaidColumn = 433;
constexpr int kTotalColumn = 522;

// The increment row's fields; its captions sit 16 above, at 106, inside the band that starts at
// 92.
constexpr int kIncrementFieldTop = 122;

// Shown by AppOnException only for the first arithmetic fault after a successful recalculation.
const QString kFaultMessage = QStringLiteral(
    "Valid results cannot be calculated using\n\r"
    "the variables you have entered.\n\r"
    "\n\r"
    "Please try again with reasonable values.");
const QString kCommissionInDollars = QStringLiteral("Commission ($)");
const QString kCommissionInPercent = QStringLiteral("Commission (%)");
// Reset writes this back into the fraction box and computes the increment from it with zero
// dollars.
const QString kDefaultFraction = QStringLiteral("1/4");
const QString kReportPreviewCaption = QStringLiteral("Preview of Stock Profit / Loss Chart");
const QString kReportProgressCaption = QStringLiteral("Preparing Stock Profit / Loss Chart");

// Builds an editable, centred field of the standard 80 by 22 size at the given top-left, with its
// status-bar hint; the caller's decimals set how many places it shows, 0 giving whole numbers.
NumericEdit* entryField(QWidget* parent, const QString& name, int decimals, QPoint at, const QString& hint,
                        const QString& accessibleName)
{
    auto* field = new NumericEdit(decimals, parent);
    field->setObjectName(name);
    field->setGeometry(QRect(at, QSize(kFieldWidth, kFieldHeight)));
    field->setAlignment(Qt::AlignCenter);
    field->setStatusTip(hint);
    field->setAccessibleName(accessibleName);
    return field;
}

// Builds a right-aligned field that makeResultField turns into an output; it shows two decimals
// unless the caller asks for more, as the increment field does with five.
NumericEdit* resultField(QWidget* parent, const QString& name, QPoint at, const QString& accessibleName,
                         int decimals = kMoneyDecimals)
{
    auto* field = new NumericEdit(decimals, parent);
    field->setObjectName(name);
    field->setGeometry(QRect(at, QSize(kFieldWidth, kFieldHeight)));
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->makeResultField();
    field->setAccessibleName(accessibleName);
    return field;
}

} // namespace

// Every widget exists before connectHandlers runs, so values set while building, such as the
// fraction box's starting index or the checked $ buttons, start no recalculation. FormCreate runs
// last, under the frame's guard.
TfrmMain::TfrmMain(QWidget* parent) : FrameWindow(gildcrest::program(), parent)
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(kClientWidth, kToolBarHeight + kTradePanelHeight);
    setCentralWidget(client);

    Panel1 = common::makeRaisedPanel(client, QStringLiteral("Panel1"), QRect(0, 0, kClientWidth, kToolBarHeight));
    buildToolBar(Panel1);

    Panel24 = new QFrame(client);
    Panel24->setObjectName(QStringLiteral("Panel24"));
    Panel24->setGeometry(0, kToolBarHeight, kClientWidth, kTradePanelHeight);
    buildTradeBand(Panel24);
    buildIncrementBand(Panel24);
    grdSP = new ChartGrid(Panel24);
    grdSP->setObjectName(QStringLiteral("grdSP"));
    // The chart fills the bottom 175 pixels of the trade panel, from 334 - 175 = 159, below the
    // trade band (0 to 92) and the increment band (92 to 150).
    grdSP->setGeometry(0, kTradePanelHeight - 175, kClientWidth, 175);
    grdSP->setFont(common::arialFont(11));
    grdSP->setStatusTip(QStringLiteral("Chart displays Net Profit based upon ranges of Buy and Sell prices."));
    grdSP->setAccessibleName(QStringLiteral("Net profit chart"));

    StatusBar = makeStatusBar("StatusBar");
    // Permanent: the hints that the status bar shows on its left leave it standing.
    lblBreakEven = new QLabel(StatusBar);
    lblBreakEven->setObjectName(QStringLiteral("lblBreakEven"));
    lblBreakEven->setAccessibleName(QStringLiteral("Break-even and return"));
    lblBreakEven->setContentsMargins(0, 0, kBreakEvenRightMargin, 0);
    StatusBar->addPermanentWidget(lblBreakEven);
    // Starts with empty figures, so the label shows its dashes before any calculation.
    showBreakEven({});

    buildMenus();
    // Height is the menu bar's hint + 367 client + 19 status bar; the width matches the client,
    // and a fixed size keeps the layout's absolute positions valid.
    setFixedSize(kClientWidth, menuBar()->sizeHint().height() + client->height() + kStatusBarHeight);
    setTabOrder();
    connectHandlers();

    AppFrame::instance().guard([this] { FormCreate(); });
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::buildToolBar(QWidget* panel)
{
    // Every toolbar button is 25 by 25 at top 4 of the 33-pixel panel, leaving 4 above and below;
    // only the left edge differs.
    const auto button = [panel](const char* name, const char* icon, int left, const char* hint) {
        return common::makePictureButton(panel, QString::fromLatin1(name), QString::fromLatin1(icon), QRect(left, 4, 25, 25),
                             QString::fromLatin1(hint));
    };
    btnFracCalc = button("btnFracCalc", "fraction-calculator", 8, "Click to use the Stock Fraction Calculator ...");
    btnPrint = button("btnPrint", "print", 41, "Click for Print Preveiw ...");
    btnReset = button("btnReset", "reset", 73, "Click to reset ...");
    btnHelp = button("btnHelp", "help", 106, "Click for help ...");
    oxGraphicButton2 = button("oxGraphicButton2", "update", 138, "Check for Update ...");
    oxGraphicButton1 = button("oxGraphicButton1", "exit", 590, "Click to exit");
    // Print and Reset stay off until CalcStock first runs, since it calls AllowPrinting and
    // setResetEnabled(true) before anything that can fail.
    btnPrint->setEnabled(false);
    btnReset->setEnabled(false);

    lblCompany = new QLabel(QString::fromUtf16(common::kMakerName), panel);
    lblCompany->setObjectName(QStringLiteral("lblCompany"));
    lblCompany->setFont(common::arialFont(16, true));
    lblCompany->move(208, 7);
    lblCompany->adjustSize();
    // Clicking the maker's name opens the About box, as the About menu entry does.
    opensAboutBox(lblCompany, [this] { ShowAbout(); });
}

void TfrmMain::buildTradeBand(QWidget* panel)
{
    common::makeRaisedPanel(panel, QStringLiteral("bvlTrade"), QRect(0, 0, kClientWidth, 92));

    // Captions are centred over their fields, a little wider than them, so
    // that "Commission Paid" is never clipped.
    const auto caption = [panel](const char* name, const QString& text, int left, int top) {
        return common::makeLabel(panel, QString::fromLatin1(name), text,
                     QRect(left - kCaptionOverhang, top, kFieldWidth + 2 * kCaptionOverhang, kCaptionHeight));
    };
    // The BUY and SELL titles stand right-aligned in a 30-pixel box ending at 49, just left of the
    // price column at 51.
    const auto rowTitle = [panel](const char* name, const char* text, int fieldTop) {
        QLabel* title = common::makeLabel(panel, QString::fromLatin1(name), QString::fromLatin1(text),
                              QRect(19, fieldTop, 30, kFieldHeight), Qt::AlignRight | Qt::AlignVCenter);
        title->setFont(common::arialFont(12, true));
    };

    rowTitle("lblBuy", "BUY", kBuyFieldTop);
    caption("lblBuyPriceCaption", QStringLiteral("Share Price"), kPriceColumn, kBuyCaptionTop);
    caption("lblSharesCaption", QStringLiteral("No. Shares:"), kSharesColumn, kBuyCaptionTop);
    caption("lblBuyTypeCaption", QStringLiteral("Commision As:"), kCommissionTypeColumn, kBuyCaptionTop);
    // Kept as members so setCommissionType can switch the caption between dollars and percent.
    lblCommissionBuy = caption("lblCommissionBuy", kCommissionInDollars, kCommissionColumn, kBuyCaptionTop);
    caption("lblBuyPaidCaption", QStringLiteral("Commission Paid"), kCommissionPaidColumn, kBuyCaptionTop);
    caption("lblTotalPaidCaption", QStringLiteral("Total Paid"), kTotalColumn, kBuyCaptionTop);

    rowTitle("lblSell", "SELL", kSellFieldTop);
    caption("lblSellPriceCaption", QStringLiteral("Share Price"), kPriceColumn, kSellCaptionTop);
    caption("lblGrossProfitCaption", QStringLiteral("Gross Profit"), kSharesColumn, kSellCaptionTop);
    lblCommissionSell = caption("lblCommissionSell", kCommissionInDollars, kCommissionColumn, kSellCaptionTop);
    caption("lblSellPaidCaption", QStringLiteral("Commission Paid"), kCommissionPaidColumn, kSellCaptionTop);
    caption("lblNetProfitCaption", QStringLiteral("Net Profit"), kTotalColumn, kSellCaptionTop);

    const QString commissionHint = QStringLiteral("Enter amount of commission in dollars or as a percent");
    edtStockBuyPrice = entryField(panel, QStringLiteral("edtStockBuyPrice"), kPriceDecimals,
                                  {kPriceColumn, kBuyFieldTop}, QStringLiteral("Enter purchase price per share"),
                                  QStringLiteral("Buy share price"));
    // Shares take whole numbers only, so this field shows no decimals.
    edtStockShares = entryField(panel, QStringLiteral("edtStockShares"), 0, {kSharesColumn, kBuyFieldTop},
                                QStringLiteral("Enter number of shares purchased"), QStringLiteral("Number of shares"));
    edtStockBuyCommission = entryField(panel, QStringLiteral("edtStockBuyCommission"), kMoneyDecimals,
                                       {kCommissionColumn, kBuyFieldTop}, commissionHint,
                                       QStringLiteral("Buy commission"));
    edtBuyCommissionPaid = resultField(panel, QStringLiteral("edtBuyCommissionPaid"),
                                       {kCommissionPaidColumn, kBuyFieldTop}, QStringLiteral("Buy commission paid"));
    edtStockTotalPaid = resultField(panel, QStringLiteral("edtStockTotalPaid"), {kTotalColumn, kBuyFieldTop},
                                    QStringLiteral("Total paid"));

    edtStockSellPrice = entryField(panel, QStringLiteral("edtStockSellPrice"), kPriceDecimals,
                                   {kPriceColumn, kSellFieldTop}, QStringLiteral("Enter the sell price per share"),
                                   QStringLiteral("Sell share price"));
    edtStockGrossProfit = resultField(panel, QStringLiteral("edtStockGrossProfit"), {kSharesColumn, kSellFieldTop},
                                      QStringLiteral("Gross profit"));
    edtStockSellCommission = entryField(panel, QStringLiteral("edtStockSellCommission"), kMoneyDecimals,
                                        {kCommissionColumn, kSellFieldTop}, commissionHint,
                                        QStringLiteral("Sell commission"));
    edtSellCommissionPaid = resultField(panel, QStringLiteral("edtSellCommissionPaid"),
                                        {kCommissionPaidColumn, kSellFieldTop}, QStringLiteral("Sell commission paid"));
    edtStockProfit = resultField(panel, QStringLiteral("edtStockProfit"), {kTotalColumn, kSellFieldTop},
                                 QStringLiteral("Net profit"));
    // Net profit stands out from the other results: one pixel taller, a larger bold font and red
    // text.
    edtStockProfit->resize(kFieldWidth, 23);
    edtStockProfit->setFont(common::arialFont(12, true));
    QPalette netProfitLook = edtStockProfit->palette();
    netProfitLook.setColor(QPalette::Text, Qt::red);
    edtStockProfit->setPalette(netProfitLook);

    const QString fractionTip = QStringLiteral("Click to use the Stock Fraction Calculator");
    // Both buttons share their hint and open the same calculator; the spoken
    // name tells them apart by their row.
    for (auto [button, name, top, spoken] :
         {std::tuple{&ExplorerButton1, "ExplorerButton1", kBuyFieldTop, "Stock Fraction Calculator, buy row"},
          std::tuple{&ExplorerButton2, "ExplorerButton2", kSellFieldTop, "Stock Fraction Calculator, sell row"}}) {
        *button = common::makePictureButton(panel, QString::fromLatin1(name), QStringLiteral("drop-down"),
                                QRect(kFractionButtonColumn, top, 25, 23), fractionTip);
        (*button)->setToolTip(fractionTip);
        (*button)->setAccessibleName(QString::fromLatin1(spoken));
    }

    // Each box holds a $ and a % radio button, 2 above the field row and 27 high to frame them; $
    // starts checked, matching the ctFee that FormCreate sets, and checking it here triggers no
    // handler because none is connected yet.
    const auto commissionTypes = [panel](const char* name, int fieldTop, QRadioButton*& fee,
                                         QRadioButton*& percent, const char* side, const char* spokenSide) {
        auto* group = new QGroupBox(panel);
        group->setObjectName(QString::fromLatin1(name));
        group->setGeometry(kCommissionTypeColumn, fieldTop - 2, kFieldWidth, 27);
        fee = new QRadioButton(QStringLiteral("$"), group);
        percent = new QRadioButton(QStringLiteral("%"), group);
        fee->setGeometry(8, 4, 34, 19);
        percent->setGeometry(44, 4, 34, 19);
        fee->setChecked(true);
        fee->setStatusTip(QStringLiteral("Calculate %1 commission as a fixed amount.").arg(QLatin1String(side)));
        percent->setStatusTip(QStringLiteral("Calculate %1 commission as a percentage.").arg(QLatin1String(side)));
        fee->setAccessibleName(QStringLiteral("%1 commission in dollars").arg(QLatin1String(spokenSide)));
        percent->setAccessibleName(QStringLiteral("%1 commission in per cent").arg(QLatin1String(spokenSide)));
        return group;
    };
    GroupBox1 = commissionTypes("GroupBox1", kBuyFieldTop, rbBfee, rbBpercent, "BUY", "Buy");
    GroupBox2 = commissionTypes("GroupBox2", kSellFieldTop, rbSfee, rbSpercent, "SELL", "Sell");
    // The lambda leaves the radio buttons unnamed, so they are named here.
    rbBfee->setObjectName(QStringLiteral("rbBfee"));
    rbBpercent->setObjectName(QStringLiteral("rbBpercent"));
    rbSfee->setObjectName(QStringLiteral("rbSfee"));
    rbSpercent->setObjectName(QStringLiteral("rbSpercent"));
}

void TfrmMain::buildIncrementBand(QWidget* panel)
{
    // The increment band spans 92 to 150, between the trade band and the chart.
    constexpr int bandTop = 92;
    constexpr int captionTop = kIncrementFieldTop - 16;
    common::makeRaisedPanel(panel, QStringLiteral("bvlIncrement"), QRect(0, bandTop, kClientWidth, 58));

    QLabel* title = common::makeLabel(panel, QStringLiteral("lblIncrementCaption"), QStringLiteral("Increment Chart by:"),
                          QRect(138, captionTop + 2, 60, 34), Qt::AlignRight | Qt::AlignVCenter);
    title->setFont(common::arialFont(11, true));
    title->setWordWrap(true);

    common::makeLabel(panel, QStringLiteral("lblDollarCaption"), QStringLiteral("Dollar"),
          QRect(203, captionTop, kFieldWidth, kCaptionHeight));
    // Whole dollars only; the fraction beside it adds the part below a dollar, and the sum shows
    // in edtTotalSpread.
    edtSpread = entryField(panel, QStringLiteral("edtSpread"), 0, {203, kIncrementFieldTop},
                           QStringLiteral("Enter a whole dollar amount"), QStringLiteral("Increment dollars"));
    common::makeLabel(panel, QStringLiteral("lblPlus"), QStringLiteral("+"), QRect(283, kIncrementFieldTop, 29, kFieldHeight))
        ->setFont(common::arialFont(12, true));

    QLabel* fractionCaption = common::makeLabel(panel, QStringLiteral("lblFractionCaption"), QStringLiteral("Fraction"),
          QRect(312, captionTop, 58, kCaptionHeight));
    cbSpread = new QComboBox(panel);
    cbSpread->setObjectName(QStringLiteral("cbSpread"));
    cbSpread->setGeometry(312, kIncrementFieldTop, 58, kFieldHeight);
    // Editable so a fraction can be typed, while NoInsert keeps typed text out of the list; the
    // starting index is set before any handler is connected, so it recalculates nothing.
    cbSpread->setEditable(true);
    cbSpread->setInsertPolicy(QComboBox::NoInsert);
    cbSpread->addItems(fractionTexts());
    cbSpread->setCurrentIndex(kDefaultFractionIndex);
    cbSpread->setMaxVisibleItems(kFractionCount);
    cbSpread->setStatusTip(QStringLiteral("Choose a fractional amount"));
    cbSpread->setAccessibleName(QStringLiteral("Increment fraction"));
    // On Linux Qt gives a combo box its text as its name and leaves its
    // caption to the label relation; the edit inside it is named as well.
    fractionCaption->setBuddy(cbSpread);
    cbSpread->lineEdit()->setAccessibleName(QStringLiteral("Increment fraction"));

    common::makeLabel(panel, QStringLiteral("lblEquals"), QStringLiteral("="), QRect(370, kIncrementFieldTop, 36, kFieldHeight))
        ->setFont(common::arialFont(12, true));
    common::makeLabel(panel, QStringLiteral("lblDecimalCaption"), QStringLiteral("Decimal"),
          QRect(406, captionTop, kFieldWidth, kCaptionHeight));
    // Five decimals so that a fractional increment shows in full. It takes no focus and is not in
    // connectHandlers' list, so neither Tab, a leave nor a change recalculates from it.
    edtTotalSpread = resultField(panel, QStringLiteral("edtTotalSpread"), {406, kIncrementFieldTop},
                                 QStringLiteral("Increment"), kPriceDecimals);
    edtTotalSpread->setFocusPolicy(Qt::NoFocus);
    edtTotalSpread->setStatusTip(QStringLiteral("Chart rows and columns are incremented by this amount."));
}

void TfrmMain::buildMenus()
{
    menuBar()->setObjectName(QStringLiteral("MnuMain"));
    // Entries read as parent name, own name, text, then an optional shortcut and enabled flag; an
    // empty parent places an entry on the menu bar and "-" makes a separator. Reset and Print
    // start disabled, like their toolbar buttons.
    FrameWindow::buildMenus(
        {
            {"", "MnuFile", QStringLiteral("&File")},
            {"MnuFile", "mnuFileFractionCalc", QStringLiteral("&Stock Fraction Calculator")},
            {"MnuFile", "N1", QStringLiteral("-")},
            {"MnuFile", "mnuFileReset", QStringLiteral("&Reset"), {}, false},
            {"MnuFile", "N2", QStringLiteral("-")},
            {"MnuFile", "MnuFilePrinterSetup", QStringLiteral("Prin&t Setup...")},
            {"MnuFile", "MnuFilePrint", QStringLiteral("&Print"), {}, false},
            // The chart takes no Tab, so its own Ctrl+C and menu need a click;
            // this entry copies it from the keyboard alone.
            {"MnuFile", "mnuFileCopyChart", QStringLiteral("&Copy Chart")},
            {"MnuFile", "N3", QStringLiteral("-")},
            {"MnuFile", "MnuFileExit", QStringLiteral("E&xit")},
            {"", "mnuInternet", QStringLiteral("&Internet")},
            {"mnuInternet", "mnuInternetWeb", QStringLiteral("&Quintmoor on the Web")},
            {"mnuInternetWeb", "mnuInternetWebHome", QStringLiteral("&Home Page")},
            {"mnuInternetWeb", "mnuInternetWebSoftware", QStringLiteral("&Freeware Page")},
            {"mnuInternetWeb", "mnuInternetWebSuggest", QStringLiteral("&Suggestion Box")},
            {"mnuInternet", "mnuInternetEmail", QStringLiteral("Contact Quintmoor by &Email")},
            {"mnuInternetEmail", "mnuInternetEmailSuggest", QStringLiteral("&Send Suggestions")},
            {"mnuInternetEmail", "mnuInternetEmailSupport", QStringLiteral("Contact &Tech Support")},
            {"mnuInternet", "DownloadEvaluationSoftware1", QStringLiteral("&Download Evaluation Software")},
            {"DownloadEvaluationSoftware1", "Oxbrindle1", QStringLiteral("&Oxbrindle")},
            {"DownloadEvaluationSoftware1", "mnuDownloadPellavine", QStringLiteral("&Pellavine")},
            {"DownloadEvaluationSoftware1", "Marrowby1", QStringLiteral("&Marrowby")},
            {"DownloadEvaluationSoftware1", "Brackenly1", QStringLiteral("&Brackenly")},
            {"mnuInternet", "N4", QStringLiteral("-")},
            {"mnuInternet", "CheckforUpdatedVersion1", QStringLiteral("Check for &Updated Version ...")},
            {"", "MnuHelp", QStringLiteral("&Help")},
            {"MnuHelp", "MnuHelpContents", QStringLiteral("&Contents"), Qt::Key_F1},
            {"MnuHelp", "N5", QStringLiteral("-")},
            {"MnuHelp", "MnuHelpSearch", QStringLiteral("&Search for Help On...")},
            {"MnuHelp", "MnuHelpHow", QStringLiteral("&How to Use Help")},
            {"MnuHelp", "N6", QStringLiteral("-")},
            {"MnuHelp", "mnuHelpQuintmoor", QStringLiteral("Contact Tech Support by &Email")},
            {"mnuHelpQuintmoor", "mnuHelpEmailSupport", QString::fromUtf16(common::kSupportEmail)},
            {"MnuHelp", "N7", QStringLiteral("-")},
            {"MnuHelp", "MnuHelpAbout", QStringLiteral("&About...")},
        },
        "MnuPopup",
        {
            {"MnuPopup", "mnuPopFractionCalculator", QStringLiteral("&Stock Fraction Calculator")},
            {"MnuPopup", "N8", QStringLiteral("-")},
            {"MnuPopup", "MnuPopHelp", QStringLiteral("&Help"), Qt::Key_F1},
            {"MnuPopup", "N9", QStringLiteral("-")},
            {"MnuPopup", "MnuPopExit", QStringLiteral("E&xit")},
        });
    // Fetched by name because setResetEnabled and AllowPrinting switch these together with their
    // toolbar buttons.
    mnuFileReset = findChild<QAction*>(QStringLiteral("mnuFileReset"));
    MnuFilePrint = findChild<QAction*>(QStringLiteral("MnuFilePrint"));
}

void TfrmMain::connectHandlers()
{
    AppFrame& frame = AppFrame::instance();
    // One guarded call is shared by every trigger below, so an error in CalcStock goes to the
    // frame's handling instead of back into the signal.
    const auto recalculate = frame.guarded([this] { CalcStock(); });

    // The result fields recalculate too: leaving one (after a click into it)
    // fills the chart even before anything was typed, and the program's own
    // change of a result runs the recalculation nested, which finds the same
    // inputs and changes nothing; an error it finds still ends the outer run.
    for (NumericEdit* field : {edtStockBuyPrice, edtStockShares, edtStockBuyCommission, edtStockSellPrice,
                               edtStockSellCommission, edtSpread, edtBuyCommissionPaid, edtStockTotalPaid,
                               edtStockGrossProfit, edtSellCommissionPaid, edtStockProfit}) {
        connect(field, &NumericEdit::changed, this, recalculate);
        common::onExit(field, recalculate);
    }
    // Typing or picking a fraction recalculates; setFractionText blocks this signal when the
    // program sets the text itself.
    connect(cbSpread, &QComboBox::editTextChanged, this, recalculate);
    common::onExit(cbSpread, recalculate);
    // Choosing a chart cell recalculates as well.
    connect(grdSP, &ChartGrid::cellChosen, this, recalculate);
    common::onExit(grdSP, recalculate);

    // Only the button that turns on runs the handler: switching a pair toggles both buttons, one
    // off and one on, so each change runs the handler once.
    const auto onCheck = [this, &frame](QRadioButton* button, void (TfrmMain::*handler)()) {
        connect(button, &QRadioButton::toggled, this, [this, &frame, handler](bool checked) {
            if (checked)
                frame.guard([this, handler] { (this->*handler)(); });
        });
    };
    for (QRadioButton* button : {rbBfee, rbBpercent})
        onCheck(button, &TfrmMain::SetBuyCommissionType);
    for (QRadioButton* button : {rbSfee, rbSpercent})
        onCheck(button, &TfrmMain::SetSellCommissionType);
    common::makeRadioPair(rbBfee, rbBpercent);
    common::makeRadioPair(rbSfee, rbSpercent);

    // Each shared action serves several triggers: the calculator five, Exit three, help contents
    // three and Reset two.
    const auto showFracCalc = [this] { ShowFracCalc(); };
    const auto reset = [this] { Reset(); };
    const auto exit = [this] { mnuFileExitClick(); };
    const auto contents = [this] { mnuHelpContentsClick(); };
    // Commands are matched to buttons and menu entries by object name, so the names given while
    // building must match these keys.
    common::connectCommands(this, {
        {"oxGraphicButton2", [this] { ShowUpdate(); }},
        {"CheckforUpdatedVersion1", [this] { ShowUpdate(); }},
        {"btnFracCalc", showFracCalc},
        {"ExplorerButton1", showFracCalc},
        {"ExplorerButton2", showFracCalc},
        {"mnuFileFractionCalc", showFracCalc},
        {"mnuPopFractionCalculator", showFracCalc},
        {"btnReset", reset},
        {"mnuFileReset", reset},
        {"MnuFilePrinterSetup", [this] { MnuFilePrinterSetupClick(); }},
        {"MnuFilePrint", [this] { mnuFilePrintClick(); }},
        {"btnPrint", [this] { mnuFilePrintClick(); }},
        {"mnuFileCopyChart", [this] { grdSP->copyChart(); }},
        {"MnuFileExit", exit},
        {"MnuPopExit", exit},
        {"oxGraphicButton1", exit},
        {"MnuHelpContents", contents},
        {"MnuPopHelp", contents},
        {"btnHelp", contents},
        {"MnuHelpSearch", [this] { mnuHelpSearchClick(); }},
        {"MnuHelpHow", [this] { mnuHelpHowClick(); }},
        {"MnuHelpAbout", [this] { ShowAbout(); }},
    });
    connectLinks();
}

void TfrmMain::setTabOrder()
{
    // Tab runs across the buy row, then the sell row, then the increment; result fields, buttons
    // and the chart are not placed in this chain.
    const QList<QWidget*> order{edtStockBuyPrice, edtStockShares, rbBfee, rbBpercent, edtStockBuyCommission,
                                edtStockSellPrice, rbSfee, rbSpercent, edtStockSellCommission, edtSpread, cbSpread};
    // Links each widget to the next: 11 widgets take 10 calls, i running from 1 to 10.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void TfrmMain::FormCreate()
{
    setWindowTitle(program().mainCaption);
    buyCommissionType_ = TCommissionType::ctFee;
    sellCommissionType_ = TCommissionType::ctFee;
    findProgramFolder();

    // The chart gets its column widths and starting headers before it is first shown; CleanGrid
    // below then empties it.
    grdSP->selectEnteredPriceCell();
    grdSP->setColumnWidths();
    writeInitialHeaders(chart_);
    grdSP->showChart(chart_);

    installApplicationHandlers();
    installPreviewHandler();

    // The wait cursor shows while the grid is cleaned and goes when the method returns.
    const common::WaitCursor hourglass;
    CleanGrid();
    edtStockBuyPrice->setFocus();
}

void TfrmMain::CalcStock()
{
    // A recalculation that fails leaves no break-even of earlier inputs on
    // show: the dashes stay until one succeeds, as the chart stays empty.
    auto noBreakEven = qScopeGuard([this] { showBreakEven({}); });

    // Dollars plus the chosen fraction, as the band's Dollar + Fraction = Decimal reads, e.g. 2
    // and 1/4 give 2.25; it is written before the trade is read.
    const double increment = spreadIncrement(edtSpread->value(), cbSpread->currentText());
    edtTotalSpread->setValue(increment);

    // Printing and Reset are enabled before anything that can fail, so they stay available even
    // when these inputs fault.
    AllowPrinting();
    setResetEnabled(true);

    // Each field is read when its step comes: a result written in one step
    // runs a nested recalculation before the next field is read.
    TTradeInput trade;
    trade.BuyPrice = edtStockBuyPrice->value();
    trade.Shares = edtStockShares->value();
    trade.BuyCommission = edtStockBuyCommission->value();
    trade.BuyCommissionType = buyCommissionType_;
    const TBuySide buy = CalcBuySide(trade);
    edtBuyCommissionPaid->setValue(buy.CommissionPaid);
    edtStockTotalPaid->setValue(buy.TotalPaid);

    trade.SellPrice = edtStockSellPrice->value();
    trade.SellCommission = edtStockSellCommission->value();
    trade.SellCommissionType = sellCommissionType_;
    // The sell side's profits are taken against the buy side's total paid, so the buy side must be
    // calculated first.
    const TSellSide sell = CalcSellSide(trade, buy.TotalPaid);
    edtStockGrossProfit->setValue(sell.GrossProfit);
    edtSellCommissionPaid->setValue(sell.CommissionPaid);
    edtStockProfit->setValue(sell.NetProfit);

    {
        // Cells written before a fault stay on show, as the fill left them.
        const auto showFilled = qScopeGuard([this] { grdSP->showChart(chart_); });
        fillChart(chart_, trade, increment, AppFrame::instance().locale());
    }
    grdSP->selectEnteredPriceCell();
    // Reached only when nothing above threw: dismissing the guard lets the real break-even replace
    // the dashes.
    noBreakEven.dismiss();
    showBreakEven(breakEven(trade));

    AllowPrinting();
    // Clearing the flag after a success lets the next fault show its message again.
    faultReported_ = false;
    emit recalculated();
}

void TfrmMain::SetBuyCommissionType()
{
    // The button now checked decides the type: $ gives ctFee and % gives ctPercent.
    setCommissionType(buyCommissionType_, rbBfee->isChecked() ? TCommissionType::ctFee : TCommissionType::ctPercent,
                      edtStockBuyCommission, lblCommissionBuy);
}

void TfrmMain::SetSellCommissionType()
{
    setCommissionType(sellCommissionType_, rbSfee->isChecked() ? TCommissionType::ctFee : TCommissionType::ctPercent,
                      edtStockSellCommission, lblCommissionSell);
}

// Stores the type, sets the commission field to 2 decimals for dollars or 3 for percent and
// relabels its caption, then passes the field to moveFocus.
void TfrmMain::setCommissionType(TCommissionType& type, TCommissionType chosen, NumericEdit* field, QLabel* caption)
{
    type = chosen;
    const bool fee = chosen == TCommissionType::ctFee;
    field->setDecimals(fee ? kMoneyDecimals : kPercentDecimals);
    caption->setText(fee ? kCommissionInDollars : kCommissionInPercent);
    moveFocus(field);
}

// Steps run in the listed order, so Reset is disabled last, after any recalculation raised by the
// earlier steps has enabled it again.
void TfrmMain::Reset()
{
    // Reset is the way out of inputs that cannot be calculated: the
    // recalculations its steps raise may still fail on what is left of
    // them, and none of those failures may stop the reset half done.
    AppFrame::instance().runEveryStep({
        [this] { edtStockBuyPrice->setValue(0); },
        [this] { edtStockShares->setValue(0); },
        [this] { rbBfee->setChecked(true); },
        [this] { edtStockBuyCommission->setValue(0); },
        [this] { edtStockSellPrice->setValue(0); },
        [this] { rbSfee->setChecked(true); },
        [this] { edtStockSellCommission->setValue(0); },
        [this] {
            // Restores the chart's widths and starting headers as FormCreate does, without the
            // cleaning that CleanGrid adds.
            grdSP->setColumnWidths();
            writeInitialHeaders(chart_);
            grdSP->showChart(chart_);
        },
        [this] { edtSpread->setValue(0); },
        [this] {
            // Setting the text raises no change event, so no recalculation follows; the increment
            // field is therefore written here directly for 0 dollars plus the default fraction.
            setFractionText(kDefaultFraction);
            edtTotalSpread->setValue(spreadIncrement(0, kDefaultFraction));
        },
        [this] { moveFocus(edtStockBuyPrice); },
        [this] { setResetEnabled(false); },
    });
}

// Empties chart_, restores kChartRows rows, shows the result, then reselects the entered-price
// cell and sets the widths; it runs at start-up and after each arithmetic fault.
void TfrmMain::CleanGrid()
{
    cleanChart(chart_);
    grdSP->setRowCount(kChartRows);
    grdSP->showChart(chart_);
    grdSP->selectEnteredPriceCell();
    grdSP->setColumnWidths();
}

// Enables the toolbar print button and the print menu entry together.
void TfrmMain::AllowPrinting()
{
    btnPrint->setEnabled(true);
    MnuFilePrint->setEnabled(true);
}

void TfrmMain::AppOnException(std::exception_ptr error)
{
    AppFrame& frame = AppFrame::instance();
    // Errors that are not arithmetic faults get the generic message and leave the form and the
    // flag as they are.
    if (!common::isArithmeticFault(error)) {
        frame.showUnidentifiedError(this);
        return;
    }
    // The same inputs fail the same way again: the message is given once,
    // and the chart stays in its first state until a recalculation works.
    if (faultReported_) {
        CleanGrid();
        return;
    }
    faultReported_ = true;
    frame.showInformation(this, kFaultMessage);
    CleanGrid();
    // Worked case: on the first fault the message shows, the grid is cleaned and CalcStock runs
    // once more; if that run faults too, the flag is already set, so the grid is only cleaned and
    // nothing repeats or loops.
    frame.guard([this] { CalcStock(); });
}

// Hands the calculator this window's buy and sell price fields, which it writes into.
void TfrmMain::ShowFracCalc()
{
    gildcrest::ShowFracCalc(this, edtStockBuyPrice, edtStockSellPrice);
}

void TfrmMain::ShowAbout()
{
    common::execNewCentredOnScreen<TAboutBox>(this);
}

void TfrmMain::mnuHelpContentsClick()
{
    help().showContents(this);
}

void TfrmMain::mnuHelpSearchClick()
{
    help().showSearch(this);
}

void TfrmMain::mnuHelpHowClick()
{
    help().showHelpOnHelp(this);
}

void TfrmMain::MnuFilePrinterSetupClick()
{
    showPrinterSetup();
}

void TfrmMain::mnuFilePrintClick()
{
    // Captions for the engine's own preview and progress windows, should
    // either ever show: the program's preview handler stands in for them.
    common::TQRPrinter& printer = common::TQRPrinter::instance();
    printer.PreviewCaption = kReportPreviewCaption;
    printer.ProgressCaption = kReportProgressCaption;
    // The report is built on the first print and kept for later ones.
    if (!QRPaymentChart_)
        QRPaymentChart_ = std::make_unique<TQRPaymentChart>(*this);
    QRPaymentChart_->Rep.preview();
}

// Returns what each field holds now rather than a recomputed figure; any value outside the listed
// cases gives 0.
double TfrmMain::tradeFigure(TradeFigure figure) const
{
    switch (figure) {
    case TradeFigure::BuyPrice:
        return edtStockBuyPrice->value();
    case TradeFigure::Shares:
        return edtStockShares->value();
    case TradeFigure::BuyCommissionPaid:
        return edtBuyCommissionPaid->value();
    case TradeFigure::TotalPaid:
        return edtStockTotalPaid->value();
    case TradeFigure::SellPrice:
        return edtStockSellPrice->value();
    case TradeFigure::GrossProfit:
        return edtStockGrossProfit->value();
    case TradeFigure::SellCommissionPaid:
        return edtSellCommissionPaid->value();
    case TradeFigure::NetProfit:
        return edtStockProfit->value();
    }
    return 0;
}

QString TfrmMain::shownCellText(int column, int row) const
{
    // Callers pass the column first, while the grid's item takes the row first.
    return grdSP->item(row, column)->text();
}

void TfrmMain::mnuFileExitClick()
{
    close();
}

void TfrmMain::FormClose()
{
    help().quit();
}

// The button and the menu entry switch together, as in AllowPrinting.
void TfrmMain::setResetEnabled(bool enabled)
{
    btnReset->setEnabled(enabled);
    mnuFileReset->setEnabled(enabled);
}

void TfrmMain::setFractionText(const QString& text)
{
    // Set by the program, the text raises no change event.
    const QSignalBlocker quiet(cbSpread);
    cbSpread->setEditText(text);
}

void TfrmMain::showBreakEven(const BreakEven& figures)
{
    const common::LocaleRecord& locale = AppFrame::instance().locale();
    lblBreakEven->setText(breakEvenText(figures, locale));
    // The line's dashes and dot read badly aloud; a screen reader gets words.
    const QString spoken = spokenBreakEvenText(figures, locale);
    // The description is set only when it differs, so an unchanged break-even leaves it alone.
    if (lblBreakEven->accessibleDescription() != spoken)
        lblBreakEven->setAccessibleDescription(spoken);
}

void TfrmMain::ShowUpdate()
{
    updateCommand_.ShowUpdate();
}

} // namespace gildcrest
