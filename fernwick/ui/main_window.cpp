/*
 * Runs the calculator's main window: a tool bar, a two-page notebook (introduction and
 * calculation) and a status bar, with menus and a context menu whose commands are wired by object
 * name to handlers. Leaving any of the three inputs recalculates the ten-year projection into the
 * result fields, refreshes an open growth chart, and enables printing and reset. FormCreate, run
 * once from the constructor, chooses the settings files and reads the last inputs, and FormClose
 * saves them. The save skips a stored value that could not be read unless the user has entered one
 * since. Print, copying the table and the growth chart each first recalculate an input still being
 * edited.
 */
#include "main_window.h"

#include "about_box.h"
#include "app_frame.h"
#include "disclaimer.h"
#include "exit_watch.h"
#include "form_parts.h"
#include "growth_chart_library.h"
#include "growth_chart_window.h"
#include "help_viewer.h"
#include "last_values.h"
#include "link_label.h"
#include "maker.h"
#include "picture_field.h"
#include "program.h"
#include "report_printer.h"
#include "results_report.h"
#include "results_table.h"
#include "settings_place.h"
#include "text_formats.h"
#include "tool_icons.h"
#include "window_placement.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QShortcut>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using common::AppFrame;
using common::PictureField;

namespace fernwick {

namespace {

// Design sizes in pixels; the window's first and smallest size is built from them, with the menu
// bar's own height added at run time.
constexpr int kClientWidth = 559;
constexpr int kToolBarHeight = 30;
constexpr int kNotebookHeight = 390;
constexpr int kStatusBarHeight = 19;
constexpr int kTabHeight = 18;
// Index of the "Do the Math!" tab, the second one added to nbkMain.
constexpr int kMathPage = 1;

// Shown by AppOnException when the exception passed to it is an arithmetic fault.
const QString kFaultMessage = QStringLiteral(
    "Results of this calculation cannot be determined\n\r"
    "using the values you have entered.\n\r"
    "\n\r"
    "Please try again with different values.");

QString makerAddress()
{
    return QString::fromUtf16(common::kMakerHost);
}

// Fernwick shows its hints as tool tips as well as in the status bar.
void setHint(QWidget* control, const QString& hint)
{
    control->setStatusTip(hint);
    control->setToolTip(hint);
}

// The same two-frame bevel as the disclaimer panel, without a fill colour; the inner frame is
// created first, so widgets later placed on the band stack above it.
QFrame* bevelledBand(QWidget* parent, const QString& name, const QRect& rect)
{
    auto* band = new QFrame(parent);
    band->setObjectName(name);
    band->setGeometry(rect);
    band->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    band->setLineWidth(1);
    auto* inner = new QFrame(band);
    inner->setFrameStyle(QFrame::Panel | QFrame::Raised);
    inner->setGeometry(QRect(QPoint(1, 1), rect.size() - QSize(2, 2)));
    return band;
}

// Column and input captions for the calculation page: bold, centred unless told otherwise, and
// wrapped within their rect.
QLabel* heading(QWidget* parent, const QString& name, const QString& text, const QRect& rect,
                Qt::Alignment alignment = Qt::AlignCenter)
{
    QLabel* label = common::makeLabel(parent, name, text, rect, alignment);
    label->setFont(common::arialFont(11, true));
    label->setWordWrap(true);
    return label;
}

// The accessible name is what a screen reader announces for the field.
PictureField* pictureField(QWidget* parent, const QString& name, QStringView pattern, const QRect& rect,
                           const QString& accessibleName)
{
    auto* field = new PictureField(pattern, parent);
    field->setObjectName(name);
    field->setGeometry(rect);
    field->setAccessibleName(accessibleName);
    return field;
}

} // namespace

TfrmMain::TfrmMain(QWidget* parent) : FrameWindow(fernwick::program(), parent)
{
    auto* client = new QWidget(this);
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setCentralWidget(client);

    auto* Panel5 = new QFrame(client);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Panel5->setFixedHeight(kToolBarHeight);
    layout->addWidget(Panel5);
    buildToolBar(Panel5);

    nbkMain = new QTabWidget(client);
    nbkMain->setObjectName(QStringLiteral("nbkMain"));
    nbkMain->tabBar()->setFixedHeight(kTabHeight);
    nbkMain->setDocumentMode(false);
    layout->addWidget(nbkMain, 1);
    auto* pgInfo = new QWidget;
    pgInfo->setObjectName(QStringLiteral("pgInfo"));
    auto* pgMath = new QWidget;
    pgMath->setObjectName(QStringLiteral("pgMath"));
    nbkMain->addTab(pgInfo, QStringLiteral("Introduction"));
    nbkMain->addTab(pgMath, QStringLiteral("Do the Math!"));
    buildIntroductionPage(pgInfo);
    buildMathPage(pgMath);

    StatusBar1 = makeStatusBar("StatusBar1");
    StatusBar1->showMessage(QStringLiteral("Visit %1 for more financial calculators!").arg(makerAddress()));

    buildMenus();
    // The height is the sum of the menu bar, tool bar, notebook and status bar; for example, a
    // 22-pixel menu bar gives 22 + 30 + 390 + 19 = 461, so the window opens at 559 by 461 and
    // cannot shrink below that.
    const QSize designSize(kClientWidth, menuBar()->sizeHint().height() + kToolBarHeight + kNotebookHeight
                                             + kStatusBarHeight);
    setMinimumSize(designSize);
    resize(designSize);
    // connectCommands is given object names, so every named control and menu entry must already
    // exist when it runs.
    connectHandlers();

    // Runs last, once the fields it fills and the menu entries it disables exist.
    AppFrame::instance().guard([this] { FormCreate(); });
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::buildToolBar(QWidget* panel)
{
    // Each tool button is 26 pixels square at the given left edge; the hint goes to
    // makePictureButton and is also set as the tool tip.
    const auto button = [panel](const char* name, const char* icon, int left, const QString& hint) {
        QToolButton* made = common::makePictureButton(panel, QString::fromLatin1(name), QString::fromLatin1(icon),
                                                      QRect(left, 2, 26, 26), hint);
        made->setToolTip(hint);
        return made;
    };
    btnPrint = button("btnPrint", "print", 1, QStringLiteral(" Print ..."));
    btnPrintSetup = button("btnPrintSetup", "print-setup", 27, QStringLiteral(" Printer Setup ..."));
    btnDisclaim = button("btnDisclaim", "disclaimer", 53, QStringLiteral(" Disclaimer ..."));
    btnReset = button("btnReset", "reset", 79, QStringLiteral(" Reset the calculator"));
    btnUpdate = button("btnUpdate", "update", 105, QStringLiteral(" Check for Update ..."));
    btnHelp = button("btnHelp", "help", 131, QStringLiteral(" Help ..."));
    btnExit = button("btnExit", "exit", 530, QStringLiteral(" Close Fernwick"));
    // Reset stays off until a calculation has run; FormCreate and Reset turn it off again.
    btnReset->setEnabled(false);

    lblCompany = common::makeLabel(panel, QStringLiteral("lblCompany"), QStringLiteral("Quintmoor Software"),
                                   QRect(203, 6, 153, 18), Qt::AlignLeft | Qt::AlignVCenter);
    lblCompany->setFont(common::arialFont(15, true));
    opensAboutBox(lblCompany, [this] { MnuHelpAboutClick(); });

    // Drops the text up to and including the first dot; for a host a.b.c the link shows b.c.
    const QString domain = makerAddress().section(QLatin1Char('.'), 1);
    urlQuintmoor = new common::LinkLabel(domain, common::Link::Home, panel);
    urlQuintmoor->setObjectName(QStringLiteral("urlQuintmoor"));
    urlQuintmoor->move(420, 8);
    urlQuintmoor->setHoverColour(Qt::blue);
    // The Internet menu reaches the same page from the keyboard; the link
    // stays out of the input fields' tab order.
    urlQuintmoor->setFocusPolicy(Qt::NoFocus);
    setHint(urlQuintmoor, QStringLiteral("Click to visit %1").arg(makerAddress()));
}

void TfrmMain::buildIntroductionPage(QWidget* page)
{
    auto* Panel1 = new QFrame(page);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(9, 11, 538, 349);
    Panel1->setAutoFillBackground(true);
    Panel1->setBackgroundRole(QPalette::Window);

    // Each entry gives a paragraph label's name, top, height and text; all of them share left 14
    // and width 510 within Panel1.
    const std::tuple<const char*, int, int, const char*> texts[] = {
        {"Label19", 17, 48,
         "You've come into a little extra cash and wonder, \"Should I invest it or use it to pay off something I "
         "already owe?\"  It's a decision that we often make without a great deal of consideration.  But the "
         "results have consequences far into our future!"},
        {"Label20", 71, 32,
         "This simple calculator is designed to help you see the future effects of an investment compared to the "
         "future effects of using funds to pay down a current debt."},
        {"Label21", 109, 48,
         "You need to know only three values to use this calculator ... the amount you have to invest, the annual "
         "interest rate you're paying on your debt, and the annual return you expect to make on the investment "
         "you are considering."},
        {"Label22", 165, 48,
         "With these three numbers, you can quickly determine whether investing that little extra makes more "
         "sense than paying off a debt.  (Here's a hint ... it's usually better to pay off your debt first.)"},
        {"Label23", 218, 32,
         "Remember, you should always consult your own financial advisor before making any financial decision."},
        {"Label24", 259, 48,
         "While effort was made to ensure the accuracy of these calculations, there is NO WARRANTY, expressed or "
         "implied, for the accuracy or applicability of this information to your particular financial question."},
    };
    for (const auto& [name, top, height, text] : texts) {
        QLabel* label = common::makeLabel(Panel1, QString::fromLatin1(name), QString::fromUtf8(text),
                                          QRect(14, top, 510, height), Qt::AlignLeft | Qt::AlignTop);
        label->setFont(common::arialFont(13));
        label->setWordWrap(true);
    }

    QLabel* Label16 = common::makeLabel(Panel1, QStringLiteral("Label16"), QStringLiteral("Click the button to continue ..."),
                                        QRect(181, 317, 175, 16), Qt::AlignLeft | Qt::AlignVCenter);
    Label16->setFont(common::arialFont(13));
    common::setTextColour(Label16, Qt::red);

    btnForward = new QToolButton(Panel1);
    btnForward->setObjectName(QStringLiteral("btnForward"));
    btnForward->setGeometry(407, 313, 113, 24);
    btnForward->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btnForward->setIcon(common::toolIcon(QStringLiteral("forward")));
    btnForward->setText(QStringLiteral("Do the Math!"));
    btnForward->setFont(common::arialFont(12));
    // Reached with Tab, but a mouse click does not give it the focus.
    btnForward->setFocusPolicy(Qt::TabFocus);
    setHint(btnForward, QStringLiteral(" Click to \"Do the Math!\" ..."));
    btnForward->setAccessibleName(QStringLiteral("Do the Math!"));
}

void TfrmMain::buildMathPage(QWidget* page)
{
    QFrame* Panel3 = bevelledBand(page, QStringLiteral("Panel3"), QRect(0, 0, 556, 80));
    heading(Panel3, QStringLiteral("Label12"), QStringLiteral("Cash You Have Available to Pay or Invest"),
            QRect(27, 10, 147, 28));
    heading(Panel3, QStringLiteral("Label6"), QStringLiteral("Annual Interest on Your Debt"), QRect(237, 11, 85, 28));
    heading(Panel3, QStringLiteral("Label14"), QStringLiteral("Expected Annual Return of Your Investment"),
            QRect(395, 11, 134, 28));
    edtCash = pictureField(Panel3, QStringLiteral("edtCash"), common::kCashPicture, QRect(55, 46, 90, 22),
                           QStringLiteral("Cash"));
    edtDebtInterest = pictureField(Panel3, QStringLiteral("edtDebtInterest"), common::kRatePicture,
                                   QRect(246, 46, 67, 22), QStringLiteral("Debt interest"));
    edtInvestmentReturn = pictureField(Panel3, QStringLiteral("edtInvestmentReturn"), common::kRatePicture,
                                       QRect(432, 46, 67, 22), QStringLiteral("Investment return"));
    QWidget::setTabOrder(edtCash, edtDebtInterest);
    QWidget::setTabOrder(edtDebtInterest, edtInvestmentReturn);

    QFrame* Panel2 = bevelledBand(page, QStringLiteral("Panel2"), QRect(0, 80, 556, 287));
    heading(Panel2, QStringLiteral("Label1"), QStringLiteral("At the end of YEAR:"), QRect(11, 11, 60, 28));
    heading(Panel2, QStringLiteral("Label18"), QStringLiteral("Your Investment Will Have Grown To:"),
            QRect(81, 11, 114, 28));
    heading(Panel2, QStringLiteral("Label17"), QStringLiteral("While the Debt You Could Have Paid Off Will Have Grown To:"),
            QRect(214, 11, 170, 28));
    heading(Panel2, QStringLiteral("Label13"), QStringLiteral("For a Difference of:"), QRect(419, 25, 104, 14),
            Qt::AlignLeft | Qt::AlignVCenter);

    constexpr std::array<const char*, ProjectionYears> yearLabelNames = {
        "Label15", "Label2", "Label3", "Label4", "Label5", "Label7", "Label8", "Label9", "Label10", "Label11"};
    // Indexed by year minus one; the year labels sit two to four pixels lower than the result
    // fields of the same row, for example 49 against 47 for year 1.
    constexpr std::array<int, ProjectionYears> yearLabelTops = {49, 73, 96, 119, 142, 166, 189, 212, 235, 258};
    constexpr std::array<int, ProjectionYears> resultTops = {47, 70, 93, 116, 139, 162, 185, 208, 231, 254};
    for (int k = 0; k < ProjectionYears; ++k) {
        const QString year = QString::number(k + 1);
        // Year 10 has two digits, so its label starts 3 pixels further left than the labels of
        // years 1 to 9.
        const int left = k + 1 == 10 ? 35 : 38;
        QLabel* yearLabel = common::makeLabel(Panel2, QString::fromLatin1(yearLabelNames[std::size_t(k)]), year,
                                              QRect(left, yearLabelTops[std::size_t(k)], 14, 14),
                                              Qt::AlignLeft | Qt::AlignVCenter);
        yearLabel->setFont(common::arialFont(11, true));
        // Each result field is named from its prefix and the year and spoken with both; for year 3
        // the debt field is edtDebt3, read as "Year 3 debt".
        const auto result = [&](const char* prefix, int x, const char* spoken) {
            PictureField* field = pictureField(Panel2, QString::fromLatin1(prefix) + year, common::kCashPicture,
                                               QRect(x, resultTops[std::size_t(k)], 100, 22),
                                               QStringLiteral("Year %1 %2").arg(year, QLatin1String(spoken)));
            field->makeResultField();
            return field;
        };
        edtInvestment[std::size_t(k)] = result("edtInvestment", 88, "investment");
        edtDebt[std::size_t(k)] = result("edtDebt", 253, "debt");
        edtDifference[std::size_t(k)] = result("edtDifference", 421, "difference");
    }
}

void TfrmMain::buildMenus()
{
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    // Each entry gives its parent ("" for the menu bar, mnuPop for the context menu), then its own
    // object name and caption; connectCommands and the lookups below find the entries by these
    // names.
    FrameWindow::buildMenus(
        {
            {"", "File1", QStringLiteral("&File")},
            {"File1", "mnuFileReset", QStringLiteral("&Reset"), {}, false},
            {"File1", "N3", QStringLiteral("-"), {}, true, false},
            {"File1", "mnuFilePrintSetup", QStringLiteral("Prin&t Setup...")},
            {"File1", "mnuFilePrint", QStringLiteral("&Print"), {}, false},
            {"File1", "mnuFileGrowthChart", QStringLiteral("Growth &Chart ..."), Qt::CTRL | Qt::Key_G},
            {"File1", "N2", QStringLiteral("-")},
            {"File1", "mnuFileExit", QStringLiteral("E&xit")},
            {"", "Internet1", QStringLiteral("&Internet")},
            {"Internet1", "mnuInternetWeb", QStringLiteral("&Quintmoor on the Web")},
            {"mnuInternetWeb", "mnuInternetWebHome", QStringLiteral("&Home Page")},
            {"mnuInternetWeb", "mnuInternetWebFreeware", QStringLiteral("Quintmoor' &Freeware Page")},
            {"mnuInternetWeb", "N4", QStringLiteral("-")},
            {"mnuInternetWeb", "SuggestionBox1", QStringLiteral("&Suggestion Box")},
            {"Internet1", "mnuInternetEmail", QStringLiteral("Contact Quintmoor by &Email")},
            {"mnuInternetEmail", "SendSuggestions1", QStringLiteral("&Send Suggestions")},
            {"mnuInternetEmail", "ContactTechSupport1", QStringLiteral("Contact &Tech Support")},
            {"Internet1", "mnuInternetEvaluationSoftware", QStringLiteral("&Download Evaluation Software")},
            {"mnuInternetEvaluationSoftware", "mnuInternetDownloadOxbrindle", QStringLiteral("&Oxbrindle")},
            {"mnuInternetEvaluationSoftware", "mnuInternetDownloadMarrowby", QStringLiteral("&Marrowby")},
            {"mnuInternetEvaluationSoftware", "mnuInternetDownloadBrackenly", QStringLiteral("&Brackenly")},
            {"Internet1", "N10", QStringLiteral("-")},
            {"Internet1", "mnuHelpUpdate", QStringLiteral("Check for &Update ...")},
            {"", "Help1", QStringLiteral("&Help")},
            {"Help1", "Contents1", QStringLiteral("&Contents"), Qt::Key_F1},
            {"Help1", "N8", QStringLiteral("-")},
            {"Help1", "SearchforHelpOn1", QStringLiteral("&Search for Help On...")},
            {"Help1", "HowtoUseHelp1", QStringLiteral("&How to Use Help")},
            {"Help1", "N7", QStringLiteral("-")},
            {"Help1", "ContactTechSupportbyEmail1", QStringLiteral("Contact Tech Support by &Email")},
            {"ContactTechSupportbyEmail1", "mnuHelpSupport", QString::fromUtf16(common::kSupportEmail)},
            {"Help1", "N6", QStringLiteral("-")},
            {"Help1", "mnuHelpAbout", QStringLiteral("&About...")},
        },
        "mnuPop",
        {
            {"mnuPop", "mnuPopPrint", QStringLiteral("&Print ..."), {}, false},
            {"mnuPop", "mnuPopReset", QStringLiteral("&Reset"), {}, false},
            {"mnuPop", "mnuPopGrowthChart", QStringLiteral("Growth &Chart ..."), Qt::CTRL | Qt::Key_G},
            {"mnuPop", "N1", QStringLiteral("-")},
            {"mnuPop", "mnuPopUpdate", QStringLiteral("Check for &Update ...")},
            {"mnuPop", "mnuPopDisclaim", QStringLiteral("&Disclaimer ...")},
            {"mnuPop", "mnuPopAbout", QStringLiteral("&About...")},
            {"mnuPop", "N9", QStringLiteral("-")},
            {"mnuPop", "mnuPopExit", QStringLiteral("E&xit")},
        });
    // Only the entries that are enabled and disabled later are kept as pointers; findChild returns
    // null for a name that was not built above.
    const auto entry = [this](const char* name) { return findChild<QAction*>(QLatin1String(name)); };
    mnuFileReset = entry("mnuFileReset");
    mnuFilePrint = entry("mnuFilePrint");
    mnuPopPrint = entry("mnuPopPrint");
    mnuPopReset = entry("mnuPopReset");
}

void TfrmMain::connectHandlers()
{
    AppFrame& frame = AppFrame::instance();
    // One guarded recalculation is shared by all three inputs through onExit.
    const auto recalculate = frame.guarded([this] { CalculatePayVsInvest(); });
    for (PictureField* input : {edtCash, edtDebtInterest, edtInvestmentReturn}) {
        common::onExit(input, recalculate);
        // Typing in a field marks it as entered by the user, which lets SaveValuesAtExit save that
        // field even when the stored values could not be read.
        connect(input, &PictureField::textEdited, this, [this, input] { enteredByUser_.insert(input); });
    }

    // Turning to the calculation page recalculates; turning away disables printing and reset.
    connect(nbkMain, &QTabWidget::currentChanged, this,
            [this, &frame](int page) { frame.guard([this, page] { nbkMainPageChanged(page); }); });

    const auto reset = [this] { Reset(); };
    const auto disclaimer = [this] { ShowDisclaimer(); };
    const auto printSetup = [this] { mnuFilePrintSetupClick(); };
    const auto exit = [this] { Exit(); };
    const auto print = [this] { Print(); };
    const auto about = [this] { MnuHelpAboutClick(); };
    const auto contents = [this] { MnuHelpContentsClick(); };
    const auto growthChart = [this] { ShowGrowthChart(); };
    common::connectCommands(this, {
        {"btnUpdate", [this] { ShowUpdate(); }},
        {"mnuHelpUpdate", [this] { ShowUpdate(); }},
        {"mnuPopUpdate", [this] { ShowUpdate(); }},
        {"btnForward", [this] { btnForwardClick(); }},
        {"btnReset", reset},
        {"mnuFileReset", reset},
        {"mnuPopReset", reset},
        {"btnDisclaim", disclaimer},
        {"mnuPopDisclaim", disclaimer},
        {"btnPrint", print},
        {"mnuFilePrint", print},
        {"mnuPopPrint", print},
        {"mnuFileGrowthChart", growthChart},
        {"mnuPopGrowthChart", growthChart},
        {"btnPrintSetup", printSetup},
        {"mnuFilePrintSetup", printSetup},
        {"btnExit", exit},
        {"mnuFileExit", exit},
        {"mnuPopExit", exit},
        {"Contents1", contents},
        {"btnHelp", contents},
        {"SearchforHelpOn1", [this] { MnuHelpSearchClick(); }},
        {"HowtoUseHelp1", [this] { MnuHelpHowClick(); }},
        {"mnuHelpAbout", about},
        {"mnuPopAbout", about},
    });
    connectLinks();

    // Ctrl+C on the calculation page copies the table, unless an input has
    // a selection of its own to copy (see eventFilter).
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this, frame.guarded([this] {
        if (nbkMain->currentIndex() == kMathPage)
            CopyResultsTable();
    }));
    // With this filter installed, eventFilter decides whether Ctrl+C copies the field's own
    // selection or reaches the table shortcut above.
    for (PictureField* input : {edtCash, edtDebtInterest, edtInvestmentReturn})
        input->installEventFilter(this);
}

void TfrmMain::FormCreate()
{
    // Comes before the settings files are chosen, since settingsFilesFor is given programFolder().
    findProgramFolder();
    installApplicationHandlers();
    installPreviewHandler();

    // Where to save is known before the reading, which may fail.
    settingsFiles_ = settingsFilesFor(programFolder());
    // When a stored text is not a number, readLastValues throws before returning any value;
    // valuesRead_ then stays false and the fields keep their values from before the read.
    const LastValues saved = readLastValues(settingsFiles_.readFrom, AppFrame::instance().locale());
    edtCash->setValue(saved.cash);
    edtDebtInterest->setValue(saved.interest);
    edtInvestmentReturn->setValue(saved.investmentReturn);
    // Set only after all three values are in place; SaveValuesAtExit uses it to decide whether
    // untouched fields may overwrite the stored text.
    valuesRead_ = true;

    // No results exist yet, so printing and reset start disabled even though the inputs are
    // filled.
    DisallowPrinting();
    DisallowReset();
}

void TfrmMain::FormActivate()
{
    // Runs on every activation of the window, putting the caret in the cash field whenever the
    // calculation page is showing.
    if (nbkMain->currentIndex() == kMathPage)
        moveFocus(edtCash);
}

void TfrmMain::CalculatePayVsInvest()
{
    // Delivers the update requests already posted to this window before the fields change.
    QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
    AllowPrinting();
    AllowReset();
    // One entry per year, with index 0 for year 1; each entry's Debt, Investment and Difference go
    // to the fields of that row.
    const auto years = ProjectPayVsInvest(edtCash->value(), edtDebtInterest->value(), edtInvestmentReturn->value());
    for (std::size_t k = 0; k < years.size(); ++k) {
        edtDebt[k]->setValue(years[k].Debt);
        edtInvestment[k]->setValue(years[k].Investment);
        edtDifference[k]->setValue(years[k].Difference);
    }
    refreshGrowthChart();
    // Emitted only after every result field and the chart have been updated.
    emit recalculated();
}

void TfrmMain::Reset()
{
    // The steps run in this order: the inputs, the results, the focus, the commands, then the
    // chart.
    AppFrame::instance().runEveryStep({
        [this] {
            // Zeros chosen by the user: they are saved like typed values.
            for (PictureField* input : {edtCash, edtDebtInterest, edtInvestmentReturn}) {
                input->setValue(0);
                enteredByUser_.insert(input);
            }
        },
        [this] {
            for (std::size_t k = 0; k < ProjectionYears; ++k) {
                edtInvestment[k]->setValue(0);
                edtDebt[k]->setValue(0);
                edtDifference[k]->setValue(0);
            }
        },
        [this] { moveFocus(edtCash); },
        [this] {
            // After a reset there are no results, so printing and reset stay off until the next
            // calculation.
            DisallowPrinting();
            DisallowReset();
        },
        [this] { refreshGrowthChart(); },
    });
}

void TfrmMain::AllowPrinting()
{
    // The three print commands are always switched together, and the three reset commands below
    // are switched the same way.
    btnPrint->setEnabled(true);
    mnuFilePrint->setEnabled(true);
    mnuPopPrint->setEnabled(true);
}

void TfrmMain::DisallowPrinting()
{
    btnPrint->setEnabled(false);
    mnuFilePrint->setEnabled(false);
    mnuPopPrint->setEnabled(false);
}

void TfrmMain::AllowReset()
{
    btnReset->setEnabled(true);
    mnuFileReset->setEnabled(true);
    mnuPopReset->setEnabled(true);
}

void TfrmMain::DisallowReset()
{
    btnReset->setEnabled(false);
    mnuFileReset->setEnabled(false);
    mnuPopReset->setEnabled(false);
}

void TfrmMain::btnForwardClick()
{
    // Changing the page fires currentChanged, which recalculates through nbkMainPageChanged; the
    // focus is then moved to the cash field once more.
    AppFrame::instance().change([this] { nbkMain->setCurrentIndex(kMathPage); });
    moveFocus(edtCash);
}

void TfrmMain::nbkMainPageChanged(int page)
{
    // Entering the calculation page always recalculates, so its results match the inputs read at
    // start-up or last typed.
    if (page == kMathPage) {
        moveFocus(edtCash);
        CalculatePayVsInvest();
        return;
    }
    // The introduction page has nothing to print or reset.
    DisallowReset();
    DisallowPrinting();
}

void TfrmMain::ShowDisclaimer()
{
    common::execNewCentredOnScreen<TfrmDisclaim>(this);
}

void TfrmMain::MnuHelpAboutClick()
{
    common::execNewCentredOnScreen<TAboutBox>(this);
}

void TfrmMain::MnuHelpContentsClick()
{
    help().showContents(this);
}

void TfrmMain::MnuHelpSearchClick()
{
    help().showSearch(this);
}

void TfrmMain::MnuHelpHowClick()
{
    help().showHelpOnHelp(this);
}

void TfrmMain::Exit()
{
    close();
}

void TfrmMain::mnuFilePrintSetupClick()
{
    showPrinterSetup();
}

void TfrmMain::recalculateEditedInput()
{
    // An input that still has the focus may hold a value that has not been calculated yet, so the
    // calculation runs now.
    if (isInput(focusWidget()))
        CalculatePayVsInvest();
}

bool TfrmMain::isInput(const QObject* control) const
{
    return control && (control == edtCash || control == edtDebtInterest || control == edtInvestmentReturn);
}

void TfrmMain::Print()
{
    // Without this the page would show the new input beside the results of the old one.
    recalculateEditedInput();

    // The report is built on the first print and then reused, with its captions overwritten each
    // time.
    if (!QRPaymentChart)
        QRPaymentChart = std::make_unique<TQRPaymentChart>();
    TQRPaymentChart& report = *QRPaymentChart;
    common::TQRPrinter& printer = common::TQRPrinter::instance();
    printer.PreviewCaption = program().name;
    printer.ProgressCaption = QStringLiteral("Preview of ") + report.Rep.title;

    const common::LocaleRecord& locale = AppFrame::instance().locale();
    // Cash and every result print as currency, and the two rates through printedRate, all in the
    // frame's current locale.
    const auto money = [&locale](const PictureField* field) { return common::currencyText(field->value(), locale); };
    const auto rate = [&locale](const PictureField* field) { return printedRate(field->value(), locale); };
    report.qrlblCash->setCaption(money(edtCash));
    report.qrlblInterest->setCaption(rate(edtDebtInterest));
    report.qrlblReturn->setCaption(rate(edtInvestmentReturn));
    for (std::size_t k = 0; k < ProjectionYears; ++k)
        report.lblInvest[k]->setCaption(money(edtInvestment[k]));
    for (std::size_t k = 0; k < ProjectionYears; ++k)
        report.lblDebt[k]->setCaption(money(edtDebt[k]));
    for (std::size_t k = 0; k < ProjectionYears; ++k)
        report.lblDiff[k]->setCaption(money(edtDifference[k]));

    report.Rep.preview();
}

void TfrmMain::CopyResultsTable()
{
    recalculateEditedInput();
    const common::LocaleRecord& locale = AppFrame::instance().locale();
    // Captions are read from the page's own labels by object name, so the copied headings use the
    // same wording as the screen.
    const auto caption = [this](const char* label) { return findChild<QLabel*>(QLatin1String(label))->text(); };
    // An input being edited shows what was typed; its value is copied as
    // the field will show it once left.
    const auto input = [&locale](const PictureField* field, QStringView picture) {
        return common::pictureText(field->value(), common::parsePicture(picture), locale).trimmed();
    };
    ResultsTable table{
        {
            {caption("Label12"), input(edtCash, common::kCashPicture)},
            {caption("Label6"), input(edtDebtInterest, common::kRatePicture)},
            {caption("Label14"), input(edtInvestmentReturn, common::kRatePicture)},
        },
        {caption("Label1"), caption("Label18"), caption("Label17"), caption("Label13")},
        {},
    };
    // Result fields are copied as their displayed text, trimmed, and the year numbers count from
    // 1.
    for (std::size_t k = 0; k < ProjectionYears; ++k)
        table.rows.push_back({QString::number(k + 1), edtInvestment[k]->text().trimmed(),
                              edtDebt[k]->text().trimmed(), edtDifference[k]->text().trimmed()});

    // The clipboard takes ownership of the mime data; both tab-separated text and an HTML table
    // are offered, so the receiving program can take either.
    auto* data = new QMimeData;
    const common::ClipboardTable rows = clipboardRows(table);
    data->setText(common::tabSeparatedText(rows));
    data->setHtml(common::htmlTableText(rows));
    QApplication::clipboard()->setMimeData(data);
}

void TfrmMain::ShowGrowthChart()
{
    recalculateEditedInput();
    // The chart window is made on the first request; when the library fails to load,
    // frmGrowthChart stays null, so the next request tries again after the reason has been shown.
    if (!frmGrowthChart) {
        QString failure;
        const GrowthChartLibrary* library = loadGrowthChartLibrary(failure);
        if (!library) {
            AppFrame::instance().showInformation(this, failure);
            return;
        }
        frmGrowthChart = new TfrmGrowthChart(*library, this);
        // Centred over the main window only when first made; later requests leave it wherever the
        // user moved it.
        frmGrowthChart->move(common::centredOver(frameGeometry(), frmGrowthChart->frameGeometry().size()));
    }
    // Each request redraws the chart with the current inputs and brings its window forward, even
    // when it is already open.
    frmGrowthChart->ShowProjection(edtCash->value(), edtDebtInterest->value(), edtInvestmentReturn->value());
    frmGrowthChart->show();
    frmGrowthChart->raise();
    frmGrowthChart->activateWindow();
}

void TfrmMain::refreshGrowthChart()
{
    // A hidden or never-made chart is left alone; ShowGrowthChart redraws it when it is next
    // shown.
    if (frmGrowthChart && frmGrowthChart->isVisible())
        frmGrowthChart->ShowProjection(edtCash->value(), edtDebtInterest->value(), edtInvestmentReturn->value());
}

void TfrmMain::SaveValuesAtExit()
{
    // A stored value that could not be read stays as it was, unless the
    // user has since entered a value in its field.
    const auto toSave = [this](PictureField* input) {
        // For example, if reading failed and only the cash was typed since, the cash is saved
        // while both rates pass as nullopt and keep their stored text.
        return valuesRead_ || enteredByUser_.contains(input) ? std::optional<double>(input->value()) : std::nullopt;
    };
    // The values go to the first file of settingsFiles_.saveTo that takes them; a value that is
    // not a finite number throws before anything is written.
    saveLastValues(settingsFiles_,
                   {toSave(edtCash), toSave(edtDebtInterest), toSave(edtInvestmentReturn)},
                   AppFrame::instance().locale());
}

void TfrmMain::AppOnException(std::exception_ptr error)
{
    AppFrame& frame = AppFrame::instance();
    // An arithmetic fault gets the calculation message; any other exception gets the generic
    // error.
    if (common::isArithmeticFault(error))
        frame.showInformation(this, kFaultMessage);
    else
        frame.showUnidentifiedError(this);
}

void TfrmMain::FormClose()
{
    // Help is closed first, so it is closed even when the save that follows throws.
    help().quit();
    SaveValuesAtExit();
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event)
{
    // Ctrl+C in an input copies the text the user selected there, as in any
    // field. The whole value that entering a field selects was not chosen by
    // the user, so there, as with nothing selected, the key copies the table.
    if (isInput(watched)) {
        switch (event->type()) {
        case QEvent::FocusIn:
            // Entering a field selects its whole value, which does not count as a selection made
            // by the user.
            selectedByUser_ = nullptr;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            selectedByUser_ = watched;
            break;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            // A key pressed with Shift (such as a key that extends the selection) or the
            // select-all key marks the selection as the user's; any Shift-modified key counts.
            if (key->modifiers().testFlag(Qt::ShiftModifier) || key->matches(QKeySequence::SelectAll))
                selectedByUser_ = watched;
            break;
        }
        case QEvent::ShortcutOverride:
            // Returning true keeps the override from the field, so the field does not claim Ctrl+C
            // and the window's copy shortcut copies the table; only a selection the user made lets
            // the field copy it instead.
            if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)
                && !(selectedByUser_ == watched && static_cast<PictureField*>(watched)->hasSelectedText()))
                return true;
            break;
        default:
            break;
        }
    }
    return FrameWindow::eventFilter(watched, event);
}

bool TfrmMain::event(QEvent* event)
{
    // Each activation runs FormActivate under the frame's guard, before the base class handles the
    // event.
    if (event->type() == QEvent::WindowActivate)
        AppFrame::instance().guard([this] { FormActivate(); });
    return QMainWindow::event(event);
}

void TfrmMain::ShowUpdate()
{
    // Delegated to updateCommand_, which serves the tool button and both of its menu entries.
    updateCommand_.ShowUpdate();
}

} // namespace fernwick
