#pragma once

// The report object model: a report holds pages, a page holds bands, a band
// holds views (texts, shapes, lines, pictures, rich texts and the form
// cells derived from the text view). Every object publishes its properties
// through exchangeProperties(); the layout reader and writer, copying and the
// property access by name all go through that one list.

#include "platform/report/property_exchange.h"
#include "platform/report/report_types.h"

#include <QImage>
#include <QRect>

#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace davevo::report {

class Report;

// Where a page is being drawn: the cells draw differently on screen (state
// icons, editing colours) than on paper or into an exported file.
enum class DrawTarget { Screen, Printer, Export };

struct DrawContext {
    QPainter* painter = nullptr;
    double scaleX = 1; // device pixels per report unit
    double scaleY = 1;
    double offsetX = 0; // device position of the page's margin corner
    double offsetY = 0;
    DrawTarget target = DrawTarget::Screen;

    bool printing() const { return target != DrawTarget::Screen; }
};

class ReportComponent {
public:
    ReportComponent() = default;
    ReportComponent(const ReportComponent&) = delete;
    ReportComponent& operator=(const ReportComponent&) = delete;
    virtual ~ReportComponent();

    // The element name in layout documents, also the registry key.
    virtual QString className() const = 0;

    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    ReportComponent* parent() const { return m_parent; }
    Report* report() const; // the report at the root, if any
    const std::vector<std::unique_ptr<ReportComponent>>& children() const { return m_children; }
    ReportComponent* addChild(std::unique_ptr<ReportComponent> child);
    template<class T>
    T* add(std::unique_ptr<T> child)
    {
        return static_cast<T*>(addChild(std::move(child)));
    }
    // The direct children of class T, in document order.
    template<class T>
    std::vector<T*> childrenOf() const
    {
        std::vector<T*> result;
        for (const auto& c : m_children) {
            if (auto* t = dynamic_cast<T*>(c.get()))
                result.push_back(t);
        }
        return result;
    }
    std::unique_ptr<ReportComponent> takeChild(ReportComponent* child);
    void clearChildren();
    // Whether a child of this class may be placed here; the reader refuses
    // the rest, so a page cannot end up inside a text.
    virtual bool acceptsChild(const ReportComponent& child) const;

    // Lists the published properties (call the base class first).
    virtual void exchangeProperties(PropertyExchange& exchange);
    // Called after the reader or a copy has set the properties.
    virtual void propertiesApplied() {}
    // Properties written even when they equal the class default.
    virtual bool alwaysWritten(const QString& property) const;

    // Published properties as texts in layout notation, unknown attributes
    // of the layout document (kept for the round trip) at the end.
    AttributeList properties() const;
    void applyProperties(const AttributeList& attributes);
    QString property(const QString& name) const; // empty when unknown
    bool setProperty(const QString& name, const QString& value); // false when unknown
    const AttributeList& unknownAttributes() const { return m_unknown; }

    // Copies the published properties of another object of the same class;
    // classes with state worth copying beyond them override and call this.
    virtual void assign(const ReportComponent& source);
    // A new object of the same class with the same properties and copies of
    // all children (the class must be registered).
    std::unique_ptr<ReportComponent> clone() const;

    // Every descendant, depth first in document order.
    void forEachDescendant(const std::function<void(ReportComponent&)>& visit);
    ReportComponent* findDescendant(const QString& name) const;

private:
    QString m_name;
    ReportComponent* m_parent = nullptr;
    std::vector<std::unique_ptr<ReportComponent>> m_children;
    AttributeList m_unknown;
};

// An object with a position and size in report units.
class ReportObject : public ReportComponent {
public:
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool visible = true;

    void exchangeProperties(PropertyExchange& exchange) override;
    bool alwaysWritten(const QString& property) const override;

    // The top relative to the page's margin corner: the own top plus the top
    // of the band holding the object.
    double absoluteTop() const;
    double absoluteLeft() const;
};

// Printed objects inside bands.
class View : public ReportObject {
public:
    ReportColor color = kColorNone; // fill
    ReportFrame frame;
    bool printable = true;
    bool showHint = false;

    void exchangeProperties(PropertyExchange& exchange) override;
    bool alwaysWritten(const QString& property) const override;
    bool acceptsChild(const ReportComponent&) const override { return false; }

    // Form cells read the print type themselves while drawing; the other
    // views are switched by the preparation (no fill for economic prints,
    // hidden for values-only prints).
    virtual bool drawsPrintTypeItself() const { return false; }

    // The device rectangle of the object in this drawing, computed the way
    // every view rounds: x = round(absoluteLeft × scale + offset).
    struct Bounds {
        int x = 0, y = 0, x1 = 0, y1 = 0, dx = 0, dy = 0;
        int frameWidth = 0; // the frame width in device pixels
        QRect rect() const { return QRect(x, y, dx, dy); }
    };
    Bounds bounds(const DrawContext& context) const;

    virtual void draw(DrawContext& context);

protected:
    void drawBackground(DrawContext& context, const Bounds& b) const;
    void drawFrame(DrawContext& context, const Bounds& b) const;
};

// A text view; form cells derive from it.
class MemoView : public View {
public:
    MemoView();
    QString className() const override { return QStringLiteral("TfrxMemoView"); }

    ReportFont font;
    bool parentFont = true;
    double gapX = 2; // report units for texts (the cells read them as centimetres)
    double gapY = 1;
    double lineSpacing = 2;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wordWrap = true;
    bool allowExpressions = true;
    QString text;

    void exchangeProperties(PropertyExchange& exchange) override;
    bool alwaysWritten(const QString& property) const override;

    // Background, frame, then the text.
    void draw(DrawContext& context) override;

protected:
    void drawText(DrawContext& context, const Bounds& b) const;
};

class ShapeView : public View {
public:
    enum class Kind { Rectangle, RoundRectangle, Ellipse, Triangle, Diamond, Diagonal1, Diagonal2 };
    QString className() const override { return QStringLiteral("TfrxShapeView"); }
    Kind shape = Kind::Rectangle;
    int curve = 0;
    void exchangeProperties(PropertyExchange& exchange) override;
    void draw(DrawContext& context) override;
};

// A straight line from the top-left to the bottom-right corner (one of the
// sizes is usually 0), drawn with the frame's colour, width and style.
class LineView : public View {
public:
    QString className() const override { return QStringLiteral("TfrxLineView"); }
    bool diagonal = false;
    void exchangeProperties(PropertyExchange& exchange) override;
    void draw(DrawContext& context) override;
};

class PictureView : public View {
public:
    QString className() const override { return QStringLiteral("TfrxPictureView"); }
    bool stretched = true;
    bool keepAspectRatio = true;
    bool center = false;

    // The picture as stored: a graphic class name and the graphic's data.
    const QByteArray& pictureData() const { return m_data; }
    void setPictureData(const QByteArray& data);
    // Stores an image as PNG.
    void setImage(const QImage& image);
    const QImage& image() const { return m_image; }

    void exchangeProperties(PropertyExchange& exchange) override;
    void draw(DrawContext& context) override;

private:
    QByteArray m_data;
    QImage m_image;
};

// A rich (RTF) text, kept as RTF (PropData, or Text when that holds RTF);
// drawn here as its plain text in the view's font.
class RichView : public View {
public:
    QString className() const override { return QStringLiteral("TfrxRichView"); }
    ReportFont font;
    bool parentFont = true;
    double gapX = 2;
    double gapY = 1;
    QString text;

    const QByteArray& rtf() const { return m_rtf; }
    void setRtf(const QByteArray& rtf) { m_rtf = rtf; }
    QString plainText() const;

    void exchangeProperties(PropertyExchange& exchange) override;
    bool alwaysWritten(const QString& property) const override;
    void draw(DrawContext& context) override;

private:
    QByteArray m_rtf;
};

// Bands: horizontal strips of a page placed one below the other when the
// report is prepared. The layout's Top of a band is its place in the design
// only.
class Band : public ReportObject {
public:
    QString child; // name of the band printed right below this one
    QString onBeforePrint;
    QString onAfterPrint;
    bool stretched = false;

    void exchangeProperties(PropertyExchange& exchange) override;
    bool acceptsChild(const ReportComponent& child) const override;
    std::vector<View*> views() const;
};

class PageHeaderBand : public Band {
public:
    QString className() const override { return QStringLiteral("TfrxPageHeader"); }
};
class PageFooterBand : public Band {
public:
    QString className() const override { return QStringLiteral("TfrxPageFooter"); }
};
class ChildBand : public Band {
public:
    QString className() const override { return QStringLiteral("TfrxChild"); }
};
class ReportTitleBand : public Band {
public:
    QString className() const override { return QStringLiteral("TfrxReportTitle"); }
};
class ReportSummaryBand : public Band {
public:
    QString className() const override { return QStringLiteral("TfrxReportSummary"); }
};
// Without data sets a master band prints RowCount times.
class MasterDataBand : public Band {
public:
    QString className() const override { return QStringLiteral("TfrxMasterData"); }
    int rowCount = 1;
    void exchangeProperties(PropertyExchange& exchange) override;
};

class DataPage : public ReportComponent {
public:
    QString className() const override { return QStringLiteral("TfrxDataPage"); }
    bool acceptsChild(const ReportComponent&) const override { return false; }
};

class ReportPage : public ReportComponent {
public:
    enum class Orientation { Portrait, Landscape };
    QString className() const override { return QStringLiteral("TfrxReportPage"); }

    double paperWidth = 210; // millimetres
    double paperHeight = 297;
    int paperSize = 9; // A4
    Orientation orientation = Orientation::Portrait;
    double leftMargin = 10;
    double rightMargin = 10;
    double topMargin = 10;
    double bottomMargin = 10;
    ReportFont font;
    QString onBeforePrint;
    QString onAfterPrint;
    bool titleBeforeHeader = true;
    bool visible = true;

    void exchangeProperties(PropertyExchange& exchange) override;
    bool alwaysWritten(const QString& property) const override;
    bool acceptsChild(const ReportComponent& child) const override;

    std::vector<Band*> bands() const;
    Band* findBand(const QString& name) const;
    // Sizes in report units.
    double widthUnits() const { return paperWidth * kUnitsPerMm; }
    double heightUnits() const { return paperHeight * kUnitsPerMm; }
    // Every view on the page, band by band.
    std::vector<View*> views() const;
};

} // namespace davevo::report
