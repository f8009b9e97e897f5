/*
 * Collects the texts a page would draw, with their positions, by drawing it onto a paint device
 * whose engine discards everything except text items. drawnTexts sizes the device to the page in
 * report units at 96 dpi. It draws with the default options (scale 1, origin 0) and the requested
 * target, then takes the list the engine filled.
 */
#include "platform/report/report_output.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>

#include <cmath>

namespace davevo::report {

namespace {

// A paint device that draws nothing and notes every text given to it.
class TextCaptureEngine : public QPaintEngine {
public:
    // Claiming every feature keeps QPainter from emulating any of them, so text reaches
    // drawTextItem as text rather than as paths.
    TextCaptureEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawEllipse(const QRect&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPoints(const QPoint*, int) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        // Maps the baseline point through the painter's current transform into page coordinates,
        // since objects may draw with their own translations.
        const QPointF origin = painter()->transform().map(p);
        // The rectangle runs from the ascent above the baseline to the descent below it. For
        // example, a baseline at y 100 with ascent 10 and descent 3 gives top 90 and height 13.
        const QRectF rect(origin.x(), origin.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        texts.push_back({item.text(), rect});
    }
    Type type() const override { return QPaintEngine::User; }

    std::vector<DrawnText> texts;
};

class TextCaptureDevice : public QPaintDevice {
public:
    explicit TextCaptureDevice(QSize size) : m_size(size) {}
    // paintEngine is const but hands out the mutable member engine, which is why m_engine is
    // mutable.
    QPaintEngine* paintEngine() const override { return &m_engine; }
    std::vector<DrawnText>& texts() { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            // Converts 96-dpi pixels to millimetres. For example, a width of 794 units gives 794 ×
            // 25.4 / 96 = 210.08, which rounds to 210 mm.
            return static_cast<int>(std::lround(m_size.width() * 25.4 / 96));
        case PdmHeightMM:
            return static_cast<int>(std::lround(m_size.height() * 25.4 / 96));
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            // At 96 dpi, report units map one-to-one onto device pixels.
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    QSize m_size;
    mutable TextCaptureEngine m_engine;
};

} // namespace

std::vector<DrawnText> drawnTexts(const ReportPage& page, DrawTarget target)
{
    TextCaptureDevice device(QSize(static_cast<int>(std::ceil(page.widthUnits())),
                                   static_cast<int>(std::ceil(page.heightUnits()))));
    {
        // The painter lives in its own scope, so it ends before the texts are moved out of the
        // device.
        QPainter painter(&device);
        PageDrawOptions options;
        options.target = target;
        drawPage(painter, page, options);
    }
    return std::move(device.texts());
}

} // namespace davevo::report
