/*
 * Builds the print set-up dialog over a QPrinter reference, and writes the user's choice back to
 * it only in accept. The constructor lists the print system's printers, opens on the one
 * openingPrinter picks, and fills the paper list for it. Choosing another printer refills that
 * list through listPaperSizes. paper_ follows each paper the user picks, so the choice survives a
 * pass through printers that lack it. With no printer installed, every control but Cancel is
 * disabled and a note explains why.
 */
#include "print_setup_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace common {

namespace {

// The printer the dialog opens on: the one the reports go to now, else the
// system's default printer, else the first one there is.
QString openingPrinter(const QPrinter& printer, const QStringList& printers)
{
    // The printer's name may be empty or name a queue that is no longer installed; either way the
    // system default is tried next.
    if (printers.contains(printer.printerName()))
        return printer.printerName();
    const QString fallback = QPrinterInfo::defaultPrinterName();
    // Only called with a non-empty list, so value(0) is always a real printer name.
    return printers.contains(fallback) ? fallback : printers.value(0);
}

} // namespace

PrintSetupDialog::PrintSetupDialog(QPrinter& printer, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      printer_(printer)
{
    setObjectName(QStringLiteral("PrinterSetupDialog"));
    setWindowTitle(QStringLiteral("Print Setup"));

    auto* printerGroup = new QGroupBox(QStringLiteral("Printer"), this);
    cbPrinter_ = new QComboBox(printerGroup);
    cbPrinter_->setObjectName(QStringLiteral("cbPrinter"));
    lblNoPrinter_ = new QLabel(QStringLiteral("No printer is installed. Add one in the system's printer settings, "
                                              "then open this window again."),
                               printerGroup);
    lblNoPrinter_->setObjectName(QStringLiteral("lblNoPrinter"));
    lblNoPrinter_->setWordWrap(true);
    auto* printerRows = new QFormLayout(printerGroup);
    auto* printerLabel = new QLabel(QStringLiteral("&Name:"), printerGroup);
    printerLabel->setBuddy(cbPrinter_);
    printerRows->addRow(printerLabel, cbPrinter_);
    printerRows->addRow(lblNoPrinter_);

    auto* paperGroup = new QGroupBox(QStringLiteral("Paper"), this);
    cbPaperSize_ = new QComboBox(paperGroup);
    cbPaperSize_->setObjectName(QStringLiteral("cbPaperSize"));
    auto* paperRows = new QFormLayout(paperGroup);
    auto* sizeLabel = new QLabel(QStringLiteral("Si&ze:"), paperGroup);
    sizeLabel->setBuddy(cbPaperSize_);
    paperRows->addRow(sizeLabel, cbPaperSize_);

    auto* orientationGroup = new QGroupBox(QStringLiteral("Orientation"), this);
    rbPortrait_ = new QRadioButton(QStringLiteral("&Portrait"), orientationGroup);
    rbPortrait_->setObjectName(QStringLiteral("rbPortrait"));
    rbLandscape_ = new QRadioButton(QStringLiteral("&Landscape"), orientationGroup);
    rbLandscape_->setObjectName(QStringLiteral("rbLandscape"));
    auto* orientationRows = new QVBoxLayout(orientationGroup);
    orientationRows->addWidget(rbPortrait_);
    orientationRows->addWidget(rbLandscape_);

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* paperAndOrientation = new QHBoxLayout;
    paperAndOrientation->addWidget(paperGroup, 1);
    paperAndOrientation->addWidget(orientationGroup);
    auto* rows = new QVBoxLayout(this);
    rows->addWidget(printerGroup);
    rows->addLayout(paperAndOrientation);
    rows->addWidget(buttons_);
    // Nothing in it grows: the window keeps the size its contents need.
    rows->setSizeConstraint(QLayout::SetFixedSize);

    const QStringList printers = QPrinterInfo::availablePrinterNames();
    const QPageLayout current = printer.pageLayout();
    (current.orientation() == QPageLayout::Landscape ? rbLandscape_ : rbPortrait_)->setChecked(true);
    if (printers.isEmpty()) {
        // Nothing to choose: the user can only leave, and is told why.
        for (QWidget* unusable : {static_cast<QWidget*>(cbPrinter_), static_cast<QWidget*>(cbPaperSize_),
                                  static_cast<QWidget*>(rbPortrait_), static_cast<QWidget*>(rbLandscape_),
                                  static_cast<QWidget*>(buttons_->button(QDialogButtonBox::Ok))})
            unusable->setEnabled(false);
        buttons_->button(QDialogButtonBox::Cancel)->setFocus();
        return;
    }
    lblNoPrinter_->hide();
    cbPrinter_->addItems(printers);
    cbPrinter_->setCurrentText(openingPrinter(printer, printers));
    // On the printer's own queue its current page size is kept; on any other printer the opening
    // choice is that printer's default paper.
    paper_ = cbPrinter_->currentText() == printer.printerName()
                 ? current.pageSize()
                 : QPrinterInfo::printerInfo(cbPrinter_->currentText()).defaultPageSize();
    listPaperSizes();
    // A different printer means a different set of papers, so the list is rebuilt, keeping paper_
    // where the new printer has it.
    connect(cbPrinter_, &QComboBox::currentIndexChanged, this, [this] { listPaperSizes(); });
    // Only the user's picks reach paper_: listPaperSizes blocks this signal while it fills and
    // selects.
    connect(cbPaperSize_, &QComboBox::currentIndexChanged, this, [this] { paper_ = listedPaperSize(); });
    cbPrinter_->setFocus();
}

void PrintSetupDialog::listPaperSizes()
{
    const QPrinterInfo chosen = QPrinterInfo::printerInfo(cbPrinter_->currentText());
    // Filling the list is not the user's choice of paper.
    const QSignalBlocker filling(cbPaperSize_);
    cbPaperSize_->clear();
    // -1 means the user's paper was not found; the fallback starts at the first entry in case the
    // default paper is not in the list either.
    int selected = -1;
    int fallback = 0;
    for (const QPageSize& size : chosen.supportedPageSizes()) {
        // The first equivalent entry wins. With paper_ A4 and a list of Letter, A4, Legal whose
        // default is Letter, A4 at index 1 is selected; with no A4 in the list, Letter at its own
        // index is.
        if (selected < 0 && paper_.isValid() && size.isEquivalentTo(paper_))
            selected = cbPaperSize_->count();
        if (size.isEquivalentTo(chosen.defaultPageSize()))
            fallback = cbPaperSize_->count();
        // The page size itself is kept as the item's data, and listedPaperSize reads it back from
        // there rather than from the name.
        cbPaperSize_->addItem(size.name(), QVariant::fromValue(size));
    }
    cbPaperSize_->setCurrentIndex(selected >= 0 ? selected : fallback);
}

QPageSize PrintSetupDialog::listedPaperSize() const
{
    return cbPaperSize_->currentData().value<QPageSize>();
}

void PrintSetupDialog::accept()
{
    // A choice of printer ends printing to a file, which the print dialog may have set.
    printer_.setOutputFileName(QString());
    printer_.setOutputFormat(QPrinter::NativeFormat);
    // The printer is named before the paper and orientation are set, so they are applied to the
    // chosen printer.
    printer_.setPrinterName(cbPrinter_->currentText());
    printer_.setPageSize(listedPaperSize());
    printer_.setPageOrientation(rbLandscape_->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
    // The base accept closes the dialog as accepted only after the printer holds the whole choice.
    QDialog::accept();
}

} // namespace common
