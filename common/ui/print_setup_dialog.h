#pragma once

#include <QDialog>
#include <QPageSize>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QPrinter;
class QRadioButton;

namespace common {

// The printer set-up: which printer the reports go to, on which paper and
// in which orientation. OK gives the choice to the printer object, so that
// the next report is laid out on that paper and printed there; Cancel
// leaves it as it was. The printers are the print system's queues, looked
// up when the dialog opens.
class PrintSetupDialog : public QDialog {
    Q_OBJECT

public:
    PrintSetupDialog(QPrinter& printer, QWidget* parent);

    void accept() override;

private:
    // Lists the paper sizes of the chosen printer, the user's paper selected
    // when the printer has it, else that printer's default paper.
    void listPaperSizes();
    QPageSize listedPaperSize() const;

    QPrinter& printer_;
    QComboBox* cbPrinter_;
    QLabel* lblNoPrinter_;
    QComboBox* cbPaperSize_;
    QRadioButton* rbPortrait_;
    QRadioButton* rbLandscape_;
    QDialogButtonBox* buttons_;
    // The paper the user chose last, kept while other printers are passed
    // on the way to the one wanted.
    QPageSize paper_;
};

} // namespace common
