/*
 * Reads and writes layout documents as XML trees of report objects. Reading walks the stream once
 * with a stack of open objects: each start element creates an object through the class registry,
 * checks that its parent accepts it, attaches it and applies its attributes, and each end element
 * closes it. Writing goes the other way, one indented element per object with only the attributes
 * that differ from the registry's defaults. Every read error is thrown as ReportError carrying the
 * reader's line number.
 */
#include "platform/report/layout_xml.h"

#include "platform/report/report_objects.h"
#include "platform/report/report_registry.h"

#include <QXmlStreamReader>

#include <vector>

namespace davevo::report {

namespace {

[[noreturn]] void readError(const QXmlStreamReader& xml, const QString& what)
{
    throw ReportError(QStringLiteral("Layout document, line %1: %2").arg(xml.lineNumber()).arg(what));
}

AttributeList attributesOf(const QXmlStreamReader& xml)
{
    AttributeList list;
    const QXmlStreamAttributes attributes = xml.attributes();
    list.reserve(attributes.size());
    for (const QXmlStreamAttribute& a : attributes)
        list.append({a.qualifiedName().toString(), a.value().toString()});
    return list;
}

// A text that takes its parent's font and names no font of its own gets the
// page's font.
void inheritFont(ReportComponent& object, const AttributeList& attributes)
{
    ReportFont* font = nullptr;
    // Only a memo or rich text flagged to take its parent's font qualifies; any other object is
    // left as it is.
    if (auto* memo = dynamic_cast<MemoView*>(&object); memo && memo->parentFont)
        font = &memo->font;
    else if (auto* rich = dynamic_cast<RichView*>(&object); rich && rich->parentFont)
        font = &rich->font;
    if (!font)
        return;
    // Any "Font." attribute means the document set the font itself, so it is kept.
    for (const auto& attribute : attributes) {
        if (attribute.first.startsWith(QLatin1String("Font.")))
            return;
    }
    // Walks up to the nearest page ancestor; an object with no page above it keeps its font.
    for (ReportComponent* p = object.parent(); p; p = p->parent()) {
        if (auto* page = dynamic_cast<ReportPage*>(p)) {
            *font = page->font;
            return;
        }
    }
}

void applyAttributes(QXmlStreamReader& xml, ReportComponent& object)
{
    const AttributeList attributes = attributesOf(xml);
    // Errors from the object are rethrown with the line number of its element.
    try {
        object.applyProperties(attributes);
    } catch (const ReportError& e) {
        readError(xml, e.message());
    }
    // Runs after the properties, since parentFont and the font attributes are only known once they
    // are applied.
    inheritFont(object, attributes);
}

// Reads the element the reader stands on (a start element) with all its
// children; the object is either given or created by class name.
std::unique_ptr<ReportComponent> readSubtree(QXmlStreamReader& xml, ReportComponent* given)
{
    std::unique_ptr<ReportComponent> created;
    ReportComponent* root = given;
    const QString rootClass = xml.name().toString();
    // A given root must match the element's class name exactly; without one, a new object is
    // created from the name.
    if (root && root->className() != rootClass)
        readError(xml, QStringLiteral("the root element is %1, not %2").arg(rootClass, root->className()));
    if (!root) {
        try {
            created = ReportClassRegistry::instance().create(rootClass);
        } catch (const ReportError& e) {
            readError(xml, e.message());
        }
        root = created.get();
    }
    applyAttributes(xml, *root);
    // The stack holds the open elements; its top is the parent of the next start element.
    std::vector<ReportComponent*> stack{root};
    // The loop stops once the root's end element is popped, leaving the reader on that end
    // element.
    while (!stack.empty() && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            readError(xml, QStringLiteral("document type declarations are not accepted"));
        case QXmlStreamReader::StartElement: {
            std::unique_ptr<ReportComponent> child;
            try {
                child = ReportClassRegistry::instance().create(xml.name().toString());
            } catch (const ReportError& e) {
                readError(xml, e.message());
            }
            ReportComponent* parent = stack.back();
            if (!parent->acceptsChild(*child))
                readError(xml, QStringLiteral("%1 cannot be placed in %2").arg(child->className(), parent->className()));
            // The child is attached before its attributes are applied so inheritFont can walk up
            // to its page through parent().
            ReportComponent* added = parent->addChild(std::move(child));
            applyAttributes(xml, *added);
            stack.push_back(added);
            break;
        }
        case QXmlStreamReader::EndElement:
            stack.pop_back();
            break;
        case QXmlStreamReader::Characters:
            // Whitespace between elements is ignored; any other text is an error.
            if (!xml.isWhitespace())
                readError(xml, QStringLiteral("unexpected text"));
            break;
        default:
            break;
        }
    }
    if (xml.hasError())
        readError(xml, xml.errorString());
    // Null when a root was given, since the caller already owns it.
    return created;
}

std::unique_ptr<ReportComponent> read(const QByteArray& bytes, ReportComponent* givenRoot)
{
    QXmlStreamReader xml(bytes);
    // Prolog items such as the XML declaration and comments are skipped until the first element.
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            readError(xml, QStringLiteral("document type declarations are not accepted"));
        case QXmlStreamReader::StartElement: {
            std::unique_ptr<ReportComponent> created = readSubtree(xml, givenRoot);
            // The rest of the document is read to its end so a second root element or a syntax
            // error after the root is still reported.
            while (!xml.atEnd()) {
                if (xml.readNext() == QXmlStreamReader::StartElement)
                    readError(xml, QStringLiteral("more than one root element"));
            }
            if (xml.hasError())
                readError(xml, xml.errorString());
            return created;
        }
        default:
            break;
        }
    }
    if (xml.hasError())
        readError(xml, xml.errorString());
    throw ReportError(QStringLiteral("Layout document: no root element"));
}

} // namespace

void writeLayoutElement(QByteArray& out, const ReportComponent& object, int depth)
{
    const QByteArray indent(depth * 2, ' ');
    out += indent;
    out += '<';
    out += object.className().toUtf8();
    for (const auto& [key, value] : attributesToWrite(object)) {
        out += ' ';
        out += key.toUtf8();
        out += "=\"";
        out += escapeAttribute(value).toUtf8();
        out += '"';
    }
    // Objects without children are written as empty elements such as "<X a="1"/>".
    if (object.children().empty()) {
        out += "/>\n";
        return;
    }
    out += ">\n";
    for (const auto& child : object.children())
        writeLayoutElement(out, *child, depth + 1);
    out += indent;
    out += "</";
    out += object.className().toUtf8();
    out += ">\n";
}

void readLayoutInto(ReportComponent& root, const QByteArray& xml)
{
    read(xml, &root);
}

std::unique_ptr<ReportComponent> readLayout(const QByteArray& xml)
{
    return read(xml, nullptr);
}

std::unique_ptr<ReportComponent> readLayoutElement(QXmlStreamReader& xml)
{
    return readSubtree(xml, nullptr);
}

AttributeList attributesToWrite(const ReportComponent& object)
{
    const AttributeList all = object.properties();
    const auto& registry = ReportClassRegistry::instance();
    // A class the registry does not know has no defaults, so every property is written.
    if (!registry.isRegistered(object.className()))
        return all;
    const QHash<QString, QString>& defaults = registry.defaults(object.className());
    AttributeList written;
    for (const auto& attribute : all) {
        const auto it = defaults.constFind(attribute.first);
        // A property is written when the class has no default for it, when its value differs, or
        // when the object always writes it.
        if (it == defaults.constEnd() || *it != attribute.second || object.alwaysWritten(attribute.first))
            written.append(attribute);
    }
    return written;
}

QString escapeAttribute(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        // Control characters other than tab, LF and CR are dropped; those three are kept as
        // references, so "a\nb" becomes "a&#10;b", and "&" becomes "&#38;".
        if (u < 32 && u != '\t' && u != '\n' && u != '\r')
            continue; // not representable in XML 1.0
        if (u < 32 || u == '&' || u == '"' || u == '<' || u == '>')
            out += QStringLiteral("&#%1;").arg(static_cast<int>(u));
        else
            out += c;
    }
    return out;
}

QByteArray writeLayout(const ReportComponent& root)
{
    QByteArray out = "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\n";
    writeLayoutElement(out, root, 0);
    return out;
}

} // namespace davevo::report
