#pragma once

#include <QDialog>

class QAbstractButton;
class QButtonGroup;
class QGroupBox;
class QPushButton;

namespace common {
class NumericEdit;
}

namespace gildcrest {

// The stock fraction calculator: dollars plus a number of thirty-seconds
// make a decimal price, which one click hands to the main window's buy or
// sell price field. It keeps nothing between openings. Alt+B and Alt+S hand
// the price over from the keyboard, wherever the focus is, and the arrow keys
// step through the fractions in their order.
class TfrmFracCalc : public QDialog {
    Q_OBJECT

public:
    // The two fields are the main window's; the window writes into them and
    // must not outlive them.
    TfrmFracCalc(common::NumericEdit* buyPriceField, common::NumericEdit* sellPriceField,
                 QWidget* parent = nullptr);

    // Dollar amount + k/32, k the checked fraction, into edtDecimal.
    void CalcDecimal();
    void btnBuyPriceClick();
    void btnSellPriceClick();
    void btnCloseClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void createShortcuts();
    void connectHandlers();
    bool stepFraction(QAbstractButton* from, int key);

    common::NumericEdit* buyPriceField_;
    common::NumericEdit* sellPriceField_;

    common::NumericEdit* edtSpread = nullptr;
    QGroupBox* rgFraction = nullptr;
    QButtonGroup* fractionButtons_ = nullptr;
    common::NumericEdit* edtDecimal = nullptr;
    QPushButton* btnBuyPrice = nullptr;
    QPushButton* btnSellPrice = nullptr;
    QPushButton* btnClose = nullptr;
};

// Opens a fresh calculator modally, centred over the main window, and
// destroys it when it closes, also when an error escapes from it.
void ShowFracCalc(QWidget* mainWindow, common::NumericEdit* buyPriceField,
                  common::NumericEdit* sellPriceField);

} // namespace gildcrest
