// The chart library: the growth chart drawn with Qt Charts. It links
// nothing of the program; the program hands it plain values and texts.
#include "growth_chart_library.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QPainter>

namespace fernwick {

namespace {

// Text heights in pixels: the window's own size on screen, the printed
// results' value size on paper.
constexpr int kScreenTextPixels = 11;
constexpr int kPaperTextPixels = 13;

QFont chartFont(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QPen linePen(const QColor& colour)
{
    QPen pen(colour);
    pen.setWidthF(2.5);
    return pen;
}

// The two balances as lines over the difference as bars, on one axis of
// years and one of amounts. The bars go in first, so that the lines are
// drawn over them.
class GrowthChart final : public QChart {
public:
    explicit GrowthChart(int textPixels)
    {
        setBackgroundRoundness(0);
        setDropShadowEnabled(false);
        setMargins(QMargins(4, 4, 12, 4));
        legend()->setFont(chartFont(textPixels));
        legend()->setAlignment(Qt::AlignTop);

        difference_ = new QBarSet(QStringLiteral("Difference"));
        difference_->setColor(QColor(0x8f, 0xa9, 0xc9));
        difference_->setBorderColor(QColor(0x4a, 0x6a, 0x93));
        auto* bars = new QBarSeries;
        bars->append(difference_);
        addSeries(bars);
        investment_ = new QLineSeries;
        investment_->setName(QStringLiteral("Investment"));
        investment_->setPen(linePen(QColor(0x1b, 0x7a, 0x2f)));
        addSeries(investment_);
        debt_ = new QLineSeries;
        debt_->setName(QStringLiteral("Debt"));
        debt_->setPen(linePen(QColor(0xb2, 0x22, 0x22)));
        addSeries(debt_);

        auto* years = new QBarCategoryAxis;
        for (int year = 0; year < GrowthChartYears; ++year)
            years->append(QString::number(year));
        years->setTitleText(QStringLiteral("Year"));
        years->setTitleFont(chartFont(textPixels, true));
        years->setLabelsFont(chartFont(textPixels));
        years->setGridLineVisible(false);
        addAxis(years, Qt::AlignBottom);

        amounts_ = new QCategoryAxis;
        amounts_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        amounts_->setLabelsFont(chartFont(textPixels));
        addAxis(amounts_, Qt::AlignLeft);

        for (QAbstractSeries* series : this->series()) {
            series->attachAxis(years);
            series->attachAxis(amounts_);
        }
        for (int year = 0; year < GrowthChartYears; ++year)
            difference_->append(0);
    }

    void show(const GrowthChartContent& content)
    {
        QList<QPointF> investment;
        QList<QPointF> debt;
        for (int year = 0; year < GrowthChartYears; ++year) {
            const auto k = std::size_t(year);
            investment << QPointF(year, content.investment[k]);
            debt << QPointF(year, content.debt[k]);
            difference_->replace(year, content.difference[k]);
        }
        investment_->replace(investment);
        debt_->replace(debt);

        // An amount axis whose texts are the program's own currency texts:
        // one category ending at each mark, labelled at its end.
        for (const QString& label : amounts_->categoriesLabels())
            amounts_->remove(label);
        amounts_->setStartValue(content.axisLow);
        for (const auto& [value, text] : content.axisMarks)
            amounts_->append(text, value);
        amounts_->setRange(content.axisLow, content.axisHigh);
    }

private:
    QBarSet* difference_;
    QLineSeries* investment_;
    QLineSeries* debt_;
    QCategoryAxis* amounts_;
};

QWidget* makeView(QWidget* parent)
{
    auto* view = new QChartView(new GrowthChart(kScreenTextPixels), parent);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

void show(QWidget* view, const GrowthChartContent& content)
{
    static_cast<GrowthChart*>(static_cast<QChartView*>(view)->chart())->show(content);
}

void paint(QPainter& painter, const QRectF& box, const GrowthChartContent& content)
{
    QGraphicsScene scene; // owns the chart
    auto* chart = new GrowthChart(kPaperTextPixels);
    scene.addItem(chart);
    chart->show(content);
    const QRectF laidOut(QPointF(0, 0), box.size());
    chart->setGeometry(laidOut);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, box, laidOut);
    painter.restore();
}

const GrowthChartLibrary kLibrary{makeView, show, paint};

} // namespace

} // namespace fernwick

const fernwick::GrowthChartLibrary* fernwickGrowthChartLibrary()
{
    return &fernwick::kLibrary;
}
