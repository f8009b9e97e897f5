/*
 * Implements the component tree and the drawable objects of layouts. Components own their children
 * through unique_ptr and publish fields through exchangeProperties, which serves properties(),
 * applyProperties(), setProperty(), assign() and clone() alike. Attributes that no field takes are
 * kept in m_unknown and written back. Views compute device bounds from their absolute position and
 * a DrawContext's scale and offset, then paint background, frame and content with QPainter. The
 * rich-text view converts RTF to plain text and draws it through a temporary memo.
 */
#include "platform/report/report_objects.h"

#include "platform/report/report.h"
#include "platform/report/report_registry.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QStringDecoder>

#include <cmath>

namespace davevo::report {

namespace {
// std::lround rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
int roundInt(double v)
{
    return static_cast<int>(std::lround(v));
}

// Solid and Double both map to SolidLine; drawFrame draws the second line of a double frame
// itself.
Qt::PenStyle penStyle(FrameStyle style)
{
    switch (style) {
    case FrameStyle::Dash:
        return Qt::DashLine;
    case FrameStyle::Dot:
        return Qt::DotLine;
    case FrameStyle::DashDot:
        return Qt::DashDotLine;
    case FrameStyle::DashDotDot:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}

// Width is at least one device pixel, so a frame scaled below half a pixel still shows; square
// caps and miter joins let the sides meet at the corners.
QPen framePen(const ReportFrame& frame, int deviceWidth)
{
    QPen pen(toQColor(frame.color));
    pen.setWidth(std::max(1, deviceWidth));
    pen.setStyle(penStyle(frame.style));
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// Lines of a text as drawn into a width: paragraphs split at line breaks,
// words wrapped when asked, a word wider than the line broken by letters.
QStringList layoutLines(const QString& text, const QFontMetrics& metrics, int width, bool wrap)
{
    QStringList lines;
    for (const QString& paragraph : splitLines(text)) {
        if (!wrap || metrics.horizontalAdvance(paragraph) <= width) {
            lines.append(paragraph);
            continue;
        }
        // Words are added while the line fits, and a word that would overflow starts a new line.
        // With a width of five letters, "ab cdefgh" gives "ab", "cdefg", "h".
        QString line;
        const QStringList words = paragraph.split(QLatin1Char(' '));
        for (const QString& word : words) {
            const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (metrics.horizontalAdvance(candidate) <= width || line.isEmpty()) {
                line = candidate;
            } else {
                lines.append(line);
                line = word;
            }
            // A line still too wide is cut at the longest prefix that fits, keeping at least one
            // letter, so even a letter wider than the line moves the text on.
            while (metrics.horizontalAdvance(line) > width && line.size() > 1) {
                int cut = line.size() - 1;
                while (cut > 1 && metrics.horizontalAdvance(line.left(cut)) > width)
                    --cut;
                lines.append(line.left(cut));
                line = line.mid(cut);
            }
        }
        lines.append(line);
    }
    return lines;
}
} // namespace

// ---------------------------------------------------------------- component

ReportComponent::~ReportComponent() = default;

// Walks to the root and returns it only when it is a Report, otherwise nullptr.
Report* ReportComponent::report() const
{
    const ReportComponent* c = this;
    while (c->m_parent)
        c = c->m_parent;
    return dynamic_cast<Report*>(const_cast<ReportComponent*>(c));
}

// Takes ownership and sets the parent; the returned pointer stays owned by this component.
ReportComponent* ReportComponent::addChild(std::unique_ptr<ReportComponent> child)
{
    child->m_parent = this;
    m_children.push_back(std::move(child));
    return m_children.back().get();
}

// Returns nullptr when the pointer is not a direct child. The taken child's parent is cleared so
// report() no longer reaches this tree from it.
std::unique_ptr<ReportComponent> ReportComponent::takeChild(ReportComponent* child)
{
    for (auto it = m_children.begin(); it != m_children.end(); ++it) {
        if (it->get() == child) {
            std::unique_ptr<ReportComponent> taken = std::move(*it);
            m_children.erase(it);
            taken->m_parent = nullptr;
            return taken;
        }
    }
    return nullptr;
}

void ReportComponent::clearChildren()
{
    m_children.clear();
}

bool ReportComponent::acceptsChild(const ReportComponent&) const
{
    return true;
}

// The object name is set again after the exchange so that messages for later properties use a name
// just applied.
void ReportComponent::exchangeProperties(PropertyExchange& exchange)
{
    exchange.setObjectName(m_name);
    exchange.string(QStringLiteral("Name"), m_name);
    exchange.setObjectName(m_name);
}

bool ReportComponent::alwaysWritten(const QString& property) const
{
    return property == QLatin1String("Name");
}

// The exchange needs a mutable object, but in collect mode its typed calls only read the fields.
// Unknown attributes follow the collected ones so a write keeps them.
AttributeList ReportComponent::properties() const
{
    PropertyExchange exchange = PropertyExchange::collector();
    const_cast<ReportComponent*>(this)->exchangeProperties(exchange);
    AttributeList all = exchange.collected();
    all.append(m_unknown);
    return all;
}

// Unmatched attributes replace m_unknown, and propertiesApplied() runs after every field is
// written so derived state sees the final values.
void ReportComponent::applyProperties(const AttributeList& attributes)
{
    PropertyExchange exchange(attributes);
    exchangeProperties(exchange);
    m_unknown = exchange.unconsumed();
    propertiesApplied();
}

// An unknown name and an empty value both give an empty string.
QString ReportComponent::property(const QString& name) const
{
    for (const auto& [key, value] : properties()) {
        if (key == name)
            return value;
    }
    return {};
}

// Returns false when no published property has the name, leaving m_unknown and derived state
// untouched; a value that does not parse throws ReportError.
bool ReportComponent::setProperty(const QString& name, const QString& value)
{
    PropertyExchange exchange(AttributeList{{name, value}});
    exchangeProperties(exchange);
    if (!exchange.unconsumed().isEmpty())
        return false;
    propertiesApplied();
    return true;
}

// Objects of the same class publish in the same order, so their texts are copied position by
// position. Other classes fall back to matching by name, and properties the target lacks end up in
// its m_unknown.
void ReportComponent::assign(const ReportComponent& source)
{
    if (source.className() != className()) {
        applyProperties(source.properties());
        return;
    }
    PropertyExchange exchange = PropertyExchange::sameClassCopy(source.properties());
    exchangeProperties(exchange);
    m_unknown = exchange.unconsumed();
    propertiesApplied();
}

// The registry makes a fresh object of the same class, so constructor defaults apply before
// assign() overwrites them; children are cloned recursively.
std::unique_ptr<ReportComponent> ReportComponent::clone() const
{
    std::unique_ptr<ReportComponent> copy = ReportClassRegistry::instance().create(className());
    copy->assign(*this);
    for (const auto& child : m_children)
        copy->addChild(child->clone());
    return copy;
}

// Depth first, each child before its own descendants; this component itself is not visited.
void ReportComponent::forEachDescendant(const std::function<void(ReportComponent&)>& visit)
{
    for (const auto& child : m_children) {
        visit(*child);
        child->forEachDescendant(visit);
    }
}

// Returns the first match in depth-first order, checking a child before its descendants.
ReportComponent* ReportComponent::findDescendant(const QString& name) const
{
    for (const auto& child : m_children) {
        if (child->name() == name)
            return child.get();
        if (ReportComponent* found = child->findDescendant(name))
            return found;
    }
    return nullptr;
}

// ---------------------------------------------------------------- object

void ReportObject::exchangeProperties(PropertyExchange& exchange)
{
    ReportComponent::exchangeProperties(exchange);
    exchange.real(QStringLiteral("Left"), left);
    exchange.real(QStringLiteral("Top"), top);
    exchange.real(QStringLiteral("Width"), width);
    exchange.real(QStringLiteral("Height"), height);
    exchange.boolean(QStringLiteral("Visible"), visible);
}

bool ReportObject::alwaysWritten(const QString& property) const
{
    return property == QLatin1String("Left") || property == QLatin1String("Top")
        || property == QLatin1String("Width") || property == QLatin1String("Height")
        || ReportComponent::alwaysWritten(property);
}

// Only a direct Band parent adds its top. On prepared pages that is the position preparation gave
// the band copy.
double ReportObject::absoluteTop() const
{
    if (const auto* band = dynamic_cast<const Band*>(parent()))
        return top + band->top;
    return top;
}

double ReportObject::absoluteLeft() const
{
    if (const auto* band = dynamic_cast<const Band*>(parent()))
        return left + band->left;
    return left;
}

// ---------------------------------------------------------------- view

void View::exchangeProperties(PropertyExchange& exchange)
{
    ReportObject::exchangeProperties(exchange);
    exchange.boolean(QStringLiteral("ShowHint"), showHint);
    exchange.color(QStringLiteral("Color"), color);
    exchange.frame(QStringLiteral("Frame"), frame);
    exchange.boolean(QStringLiteral("Printable"), printable);
}

bool View::alwaysWritten(const QString& property) const
{
    return property == QLatin1String("ShowHint") || ReportObject::alwaysWritten(property);
}

// Both edges are rounded and the size is taken as their difference, so neighbours share edges. At
// scale 1.5, an object at left 1 with width 1 spans 2 to 3, and one at left 2 starts at 3.
View::Bounds View::bounds(const DrawContext& c) const
{
    Bounds b;
    const double l = absoluteLeft();
    const double t = absoluteTop();
    b.x = roundInt(l * c.scaleX + c.offsetX);
    b.y = roundInt(t * c.scaleY + c.offsetY);
    b.x1 = roundInt((l + width) * c.scaleX + c.offsetX);
    b.y1 = roundInt((t + height) * c.scaleY + c.offsetY);
    b.dx = b.x1 - b.x;
    b.dy = b.y1 - b.y;
    b.frameWidth = roundInt(frame.width * c.scaleX);
    return b;
}

void View::draw(DrawContext& context)
{
    const Bounds b = bounds(context);
    drawBackground(context, b);
    drawFrame(context, b);
}

// When toQColor gives an invalid colour, the background is left unpainted.
void View::drawBackground(DrawContext& context, const Bounds& b) const
{
    const QColor fill = toQColor(color);
    if (fill.isValid())
        context.painter->fillRect(b.rect(), fill);
}

// Nothing is drawn when no side is set or the frame colour is invalid. A double frame draws two
// sets of lines, each a third of the width, the second moved inward by two thirds: a frame width
// of 6 gives pens of 2 and a gap of 4.
void View::drawFrame(DrawContext& context, const Bounds& b) const
{
    const QColor lineColor = toQColor(frame.color);
    if (!frame.lines || !lineColor.isValid())
        return;
    QPainter& p = *context.painter;
    p.save();
    p.setBrush(Qt::NoBrush);
    QPen pen = framePen(frame, b.frameWidth);
    if (frame.style == FrameStyle::Double)
        pen.setWidth(std::max(1, b.frameWidth / 3));
    p.setPen(pen);
    const int gap = frame.style == FrameStyle::Double ? std::max(2, b.frameWidth * 2 / 3) : 0;
    auto lines = [&](int d) {
        if (frame.lines & FrameTop)
            p.drawLine(b.x - d, b.y - d, b.x1 + d, b.y - d);
        if (frame.lines & FrameLeft)
            p.drawLine(b.x - d, b.y - d, b.x - d, b.y1 + d);
        if (frame.lines & FrameBottom)
            p.drawLine(b.x - d, b.y1 + d, b.x1 + d, b.y1 + d);
        if (frame.lines & FrameRight)
            p.drawLine(b.x1 + d, b.y - d, b.x1 + d, b.y1 + d);
    };
    lines(0);
    if (gap)
        lines(-gap);
    p.restore();
}

// ---------------------------------------------------------------- memo

MemoView::MemoView() = default;

void MemoView::exchangeProperties(PropertyExchange& exchange)
{
    View::exchangeProperties(exchange);
    exchange.boolean(QStringLiteral("AllowExpressions"), allowExpressions);
    exchange.font(QStringLiteral("Font"), font);
    exchange.boolean(QStringLiteral("ParentFont"), parentFont);
    exchange.real(QStringLiteral("GapX"), gapX);
    exchange.real(QStringLiteral("GapY"), gapY);
    exchange.real(QStringLiteral("LineSpacing"), lineSpacing);
    exchange.hAlign(QStringLiteral("HAlign"), hAlign);
    exchange.vAlign(QStringLiteral("VAlign"), vAlign);
    exchange.boolean(QStringLiteral("WordWrap"), wordWrap);
    exchange.string(QStringLiteral("Text"), text);
}

bool MemoView::alwaysWritten(const QString& property) const
{
    return property == QLatin1String("Text") || property.startsWith(QLatin1String("Font."))
        || View::alwaysWritten(property);
}

void MemoView::draw(DrawContext& context)
{
    const Bounds b = bounds(context);
    drawBackground(context, b);
    drawFrame(context, b);
    drawText(context, b);
}

// Text is clipped to the bounds and laid out inside the gaps; the -1 accounts for QRect's
// inclusive corners. The step is font height plus spacing, and the block height leaves out the
// spacing after the last line: 3 lines of 10 with spacing 2 give a step of 12 and a total of 34.
void MemoView::drawText(DrawContext& context, const Bounds& b) const
{
    if (text.isEmpty())
        return;
    QPainter& p = *context.painter;
    p.save();
    p.setClipRect(b.rect(), Qt::IntersectClip);
    p.setFont(font.toQFont(context.scaleY));
    // A font colour that converts to an invalid QColor is drawn in black.
    p.setPen(toQColor(font.color).isValid() ? toQColor(font.color) : QColor(Qt::black));
    const QRect area(QPoint(b.x + roundInt(gapX * context.scaleX), b.y + roundInt(gapY * context.scaleY)),
                     QPoint(b.x1 - roundInt(gapX * context.scaleX) - 1, b.y1 - roundInt(gapY * context.scaleY) - 1));
    const QFontMetrics metrics(p.font(), p.device());
    const QStringList lines = layoutLines(text, metrics, area.width(), wordWrap);
    const int step = metrics.height() + roundInt(lineSpacing * context.scaleY);
    const int total = static_cast<int>(lines.size()) * step - roundInt(lineSpacing * context.scaleY);
    int y = area.top();
    if (vAlign == VAlign::Bottom)
        y = area.bottom() + 1 - total;
    else if (vAlign == VAlign::Center)
        y = area.top() + (area.height() - total) / 2;
    int flags = Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
    flags |= hAlign == HAlign::Right ? Qt::AlignRight : hAlign == HAlign::Center ? Qt::AlignHCenter : Qt::AlignLeft;
    for (const QString& line : lines) {
        p.drawText(QRect(area.left(), y, area.width(), metrics.height()), flags, line);
        y += step;
    }
    p.restore();
}

// ---------------------------------------------------------------- shape

void ShapeView::exchangeProperties(PropertyExchange& exchange)
{
    View::exchangeProperties(exchange);
    exchange.integer(QStringLiteral("Curve"), curve);
    exchange.enumeration(QStringLiteral("Shape"), shape,
                         {"skRectangle", "skRoundRectangle", "skEllipse", "skTriangle", "skDiamond",
                          "skDiagonal1", "skDiagonal2"});
}

void ShapeView::draw(DrawContext& context)
{
    const Bounds b = bounds(context);
    QPainter& p = *context.painter;
    p.save();
    const QColor fill = toQColor(color);
    // Fill and outline are set independently: an invalid fill colour gives no brush, and an
    // invalid frame colour gives no pen.
    p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    const QColor line = toQColor(frame.color);
    if (line.isValid())
        p.setPen(framePen(frame, b.frameWidth));
    else
        p.setPen(Qt::NoPen);
    const QRect r = b.rect();
    switch (shape) {
    case Kind::Rectangle:
        p.drawRect(r);
        break;
    case Kind::RoundRectangle: {
        // A curve of zero or less counts as 2. The radius is curve times 4 report units, scaled,
        // so curve 2 at scale 1 gives 8 pixels.
        const int radius = roundInt((curve > 0 ? curve : 2) * 4 * context.scaleX);
        p.drawRoundedRect(r, radius, radius);
        break;
    }
    case Kind::Ellipse:
        p.drawEllipse(r);
        break;
    case Kind::Triangle:
        // The apex is at the top middle and the base runs along the bottom edge.
        p.drawPolygon(QPolygon({QPoint(b.x + b.dx / 2, b.y), QPoint(b.x1, b.y1), QPoint(b.x, b.y1)}));
        break;
    case Kind::Diamond:
        p.drawPolygon(QPolygon({QPoint(b.x + b.dx / 2, b.y), QPoint(b.x1, b.y + b.dy / 2),
                                QPoint(b.x + b.dx / 2, b.y1), QPoint(b.x, b.y + b.dy / 2)}));
        break;
    case Kind::Diagonal1:
        // Diagonal1 runs bottom left to top right; Diagonal2 runs top left to bottom right.
        p.drawLine(b.x, b.y1, b.x1, b.y);
        break;
    case Kind::Diagonal2:
        p.drawLine(b.x, b.y, b.x1, b.y1);
        break;
    }
    p.restore();
}

// ---------------------------------------------------------------- line

void LineView::exchangeProperties(PropertyExchange& exchange)
{
    View::exchangeProperties(exchange);
    exchange.boolean(QStringLiteral("Diagonal"), diagonal);
}

// Draws one stroke from the top-left to the bottom-right corner of the bounds, so zero height
// gives a horizontal line; flat caps keep the ends on the corners.
void LineView::draw(DrawContext& context)
{
    const Bounds b = bounds(context);
    const QColor line = toQColor(frame.color);
    if (!line.isValid())
        return;
    QPainter& p = *context.painter;
    p.save();
    QPen pen = framePen(frame, b.frameWidth);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(b.x, b.y, b.x1, b.y1);
    p.restore();
}

// ---------------------------------------------------------------- picture

void PictureView::setPictureData(const QByteArray& data)
{
    // The raw data are kept for writing back even when no image decodes; the image is reset first
    // so a failed decode leaves it null.
    m_data = data;
    m_image = QImage();
    if (data.isEmpty())
        return;
    // A short string with the graphic's class name, then its data; some
    // graphic classes put the data's length in four bytes before it.
    const int nameLength = static_cast<unsigned char>(data.at(0));
    const QByteArray graphic = data.mid(1 + nameLength);
    m_image = QImage::fromData(graphic);
    if (m_image.isNull() && graphic.size() > 4)
        m_image = QImage::fromData(graphic.mid(4));
}

// Wraps the image as PNG in the same name-prefixed layout that setPictureData reads.
void PictureView::setImage(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const QByteArray graphicClass("TPngImage");
    QByteArray data;
    data.append(static_cast<char>(graphicClass.size()));
    data.append(graphicClass);
    data.append(png);
    setPictureData(data);
}

void PictureView::exchangeProperties(PropertyExchange& exchange)
{
    View::exchangeProperties(exchange);
    exchange.boolean(QStringLiteral("Center"), center);
    exchange.boolean(QStringLiteral("KeepAspectRatio"), keepAspectRatio);
    exchange.boolean(QStringLiteral("Stretched"), stretched);
    // Data travel as upper-case hex. The setter rejects an odd length or a non-hex character with
    // ReportError, and an empty text clears the picture.
    exchange.custom(
        QStringLiteral("Picture.PropData"), [this] { return QString::fromLatin1(m_data.toHex().toUpper()); },
        [this](const QString& text) {
            const QByteArray hex = text.trimmed().toLatin1();
            bool valid = hex.size() % 2 == 0;
            for (const char c : hex)
                valid = valid && std::isxdigit(static_cast<unsigned char>(c));
            if (!valid)
                throw ReportError(QStringLiteral("Invalid picture data of \"%1\".").arg(name()));
            setPictureData(QByteArray::fromHex(hex));
        });
}

// Stretched pictures fill the bounds, or with KeepAspectRatio the largest rectangle of the image's
// proportions inside them. Otherwise each image pixel counts as one report unit. The image is
// clipped to the bounds and the frame is drawn over it.
void PictureView::draw(DrawContext& context)
{
    const Bounds b = bounds(context);
    drawBackground(context, b);
    if (!m_image.isNull()) {
        QRect target;
        if (stretched) {
            QSize size(b.dx, b.dy);
            if (keepAspectRatio)
                size = m_image.size().scaled(size, Qt::KeepAspectRatio);
            target = QRect(QPoint(b.x, b.y), size);
            if (center)
                target.moveCenter(b.rect().center());
        } else {
            target = QRect(QPoint(b.x, b.y), QSize(roundInt(m_image.width() * context.scaleX),
                                                    roundInt(m_image.height() * context.scaleY)));
            if (center)
                target.moveCenter(b.rect().center());
        }
        QPainter& p = *context.painter;
        p.save();
        p.setClipRect(b.rect(), Qt::IntersectClip);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(target, m_image);
        p.restore();
    }
    drawFrame(context, b);
}

// ---------------------------------------------------------------- rich text

void RichView::exchangeProperties(PropertyExchange& exchange)
{
    View::exchangeProperties(exchange);
    exchange.font(QStringLiteral("Font"), font);
    exchange.boolean(QStringLiteral("ParentFont"), parentFont);
    exchange.real(QStringLiteral("GapX"), gapX);
    exchange.real(QStringLiteral("GapY"), gapY);
    exchange.string(QStringLiteral("Text"), text);
    exchange.custom(
        QStringLiteral("PropData"), [this] { return QString::fromLatin1(m_rtf.toHex().toUpper()); },
        [this](const QString& text) { m_rtf = QByteArray::fromHex(text.trimmed().toLatin1()); });
}

bool RichView::alwaysWritten(const QString& property) const
{
    return property == QLatin1String("Text") || property.startsWith(QLatin1String("Font."))
        || View::alwaysWritten(property);
}

namespace {
QString rtfToPlainText(const QByteArray& s);
}

// Stored RTF data come first. Otherwise a text that starts with an RTF group after trimming is
// parsed as UTF-8 bytes, and any other text is returned as is.
QString RichView::plainText() const
{
    if (!m_rtf.isEmpty())
        return rtfToPlainText(m_rtf);
    if (text.trimmed().startsWith(QLatin1String("{\\rtf")))
        return rtfToPlainText(text.toUtf8());
    return text;
}

namespace {
QString rtfToPlainText(const QByteArray& s)
{
    // Enough of RTF for the descriptions and notes of the forms: groups of
    // tables and destinations are skipped, paragraphs, tabs and 8-bit and
    // Unicode characters kept.
    auto decoder = QStringDecoder("windows-1250");
    QString out;
    // Each open brace pushes the current skip state, so a group inside a skipped destination is
    // skipped too; a closing brace restores the outer state and never pops the base entry.
    std::vector<bool> skipStack{false};
    int ucSkip = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char ch = s[i];
        bool skipping = skipStack.back();
        if (ch == '{') {
            skipStack.push_back(skipping);
            continue;
        }
        if (ch == '}') {
            if (skipStack.size() > 1)
                skipStack.pop_back();
            continue;
        }
        if (ch == '\\') {
            if (i + 1 >= s.size())
                break;
            const char next = s[i + 1];
            if (next == '\\' || next == '{' || next == '}') {
                if (!skipping)
                    out += QLatin1Char(next);
                ++i;
                continue;
            }
            if (next == '\'') {
                // The two hex digits after \' are decoded as one windows-1250 byte.
                if (!skipping && i + 3 < s.size()) {
                    if (ucSkip > 0)
                        --ucSkip;
                    else
                        out += decoder.decode(QByteArray::fromHex(s.mid(i + 2, 2)));
                }
                i += 3;
                continue;
            }
            // \* marks the rest of the current group as skipped.
            if (next == '*') {
                skipStack.back() = true;
                ++i;
                continue;
            }
            // A control word is letters, then an optional signed number, then one optional space
            // that belongs to it. i is set one before the next character because the loop
            // increments it.
            qsizetype j = i + 1;
            while (j < s.size() && std::isalpha(static_cast<unsigned char>(s[j])))
                ++j;
            const QByteArray word = s.mid(i + 1, j - i - 1);
            qsizetype k = j;
            if (k < s.size() && (s[k] == '-' || std::isdigit(static_cast<unsigned char>(s[k])))) {
                ++k;
                while (k < s.size() && std::isdigit(static_cast<unsigned char>(s[k])))
                    ++k;
            }
            const QByteArray number = s.mid(j, k - j);
            if (k < s.size() && s[k] == ' ')
                ++k;
            i = k - 1;
            // These destinations set the skip state of their enclosing group, so the whole group
            // is dropped.
            if (word == "fonttbl" || word == "colortbl" || word == "stylesheet" || word == "info"
                || word == "pict" || word == "listtable" || word == "listoverridetable") {
                skipStack.back() = true;
            } else if (!skipping) {
                if (word == "par" || word == "line")
                    out += QLatin1Char('\n');
                else if (word == "tab")
                    out += QLatin1Char('\t');
                else if (word == "u") {
                    int code = number.toInt();
                    if (code < 0)
                        code += 65536;
                    out += QChar(code);
                    ucSkip = 1;
                }
            }
            continue;
        }
        // Raw line breaks in RTF source are not text; line breaks in the output come only from
        // \par and \line.
        if (ch == '\r' || ch == '\n' || skipping)
            continue;
        out += QLatin1Char(ch);
    }
    return out.trimmed();
}
} // namespace

// A temporary memo with this view's text settings and absolute position reuses MemoView's layout;
// because it has no parent, its bounds equal this view's.
void RichView::draw(DrawContext& context)
{
    const Bounds b = bounds(context);
    drawBackground(context, b);
    MemoView memo;
    memo.text = plainText();
    memo.font = font;
    memo.gapX = gapX;
    memo.gapY = gapY;
    memo.left = absoluteLeft();
    memo.top = absoluteTop();
    memo.width = width;
    memo.height = height;
    memo.draw(context);
    drawFrame(context, b);
}

// ---------------------------------------------------------------- bands

void Band::exchangeProperties(PropertyExchange& exchange)
{
    ReportObject::exchangeProperties(exchange);
    // Child names the band printed below this one in a chain, and the two event properties name
    // script procedures that preparation runs.
    exchange.string(QStringLiteral("Child"), child);
    exchange.string(QStringLiteral("OnBeforePrint"), onBeforePrint);
    exchange.string(QStringLiteral("OnAfterPrint"), onAfterPrint);
    exchange.boolean(QStringLiteral("Stretched"), stretched);
}

// Only views are accepted as band children.
bool Band::acceptsChild(const ReportComponent& child) const
{
    return dynamic_cast<const View*>(&child) != nullptr;
}

std::vector<View*> Band::views() const
{
    return childrenOf<View>();
}

void MasterDataBand::exchangeProperties(PropertyExchange& exchange)
{
    Band::exchangeProperties(exchange);
    exchange.integer(QStringLiteral("RowCount"), rowCount);
}

// ---------------------------------------------------------------- page

void ReportPage::exchangeProperties(PropertyExchange& exchange)
{
    ReportComponent::exchangeProperties(exchange);
    exchange.boolean(QStringLiteral("Visible"), visible);
    exchange.font(QStringLiteral("Font"), font);
    exchange.real(QStringLiteral("PaperWidth"), paperWidth);
    exchange.real(QStringLiteral("PaperHeight"), paperHeight);
    exchange.integer(QStringLiteral("PaperSize"), paperSize);
    exchange.enumeration(QStringLiteral("Orientation"), orientation, {"poPortrait", "poLandscape"});
    exchange.real(QStringLiteral("LeftMargin"), leftMargin);
    exchange.real(QStringLiteral("RightMargin"), rightMargin);
    exchange.real(QStringLiteral("TopMargin"), topMargin);
    exchange.real(QStringLiteral("BottomMargin"), bottomMargin);
    exchange.boolean(QStringLiteral("TitleBeforeHeader"), titleBeforeHeader);
    exchange.string(QStringLiteral("OnBeforePrint"), onBeforePrint);
    exchange.string(QStringLiteral("OnAfterPrint"), onAfterPrint);
}

// Paper size, margins and every font part are written even when they equal the defaults.
bool ReportPage::alwaysWritten(const QString& property) const
{
    static const QStringList always = {QStringLiteral("PaperWidth"), QStringLiteral("PaperHeight"),
                                       QStringLiteral("PaperSize"), QStringLiteral("LeftMargin"),
                                       QStringLiteral("RightMargin"), QStringLiteral("TopMargin"),
                                       QStringLiteral("BottomMargin")};
    return always.contains(property) || property.startsWith(QLatin1String("Font."))
        || ReportComponent::alwaysWritten(property);
}

bool ReportPage::acceptsChild(const ReportComponent& child) const
{
    return dynamic_cast<const Band*>(&child) != nullptr;
}

std::vector<Band*> ReportPage::bands() const
{
    return childrenOf<Band>();
}

// A linear search that returns the first band with the name, or nullptr, which ends a Child chain
// during preparation.
Band* ReportPage::findBand(const QString& name) const
{
    for (Band* b : bands()) {
        if (b->name() == name)
            return b;
    }
    return nullptr;
}

std::vector<View*> ReportPage::views() const
{
    std::vector<View*> result;
    for (Band* b : bands()) {
        const auto v = b->views();
        result.insert(result.end(), v.begin(), v.end());
    }
    return result;
}

} // namespace davevo::report
