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

void applyAttributes(QXmlStreamReader& xml, ReportComponent& object)
{
    try {
        object.applyProperties(attributesOf(xml));
    } catch (const ReportError& e) {
        readError(xml, e.message());
    }
}

// Reads the document; the root is either given or created by class name.
std::unique_ptr<ReportComponent> read(const QByteArray& bytes, ReportComponent* givenRoot)
{
    QXmlStreamReader xml(bytes);
    std::unique_ptr<ReportComponent> createdRoot;
    std::vector<ReportComponent*> stack;
    bool seenRoot = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            readError(xml, QStringLiteral("document type declarations are not accepted"));
        case QXmlStreamReader::StartElement: {
            const QString className = xml.name().toString();
            if (stack.empty()) {
                if (seenRoot)
                    readError(xml, QStringLiteral("more than one root element"));
                seenRoot = true;
                ReportComponent* root = givenRoot;
                if (root && root->className() != className)
                    readError(xml, QStringLiteral("the root element is %1, not %2").arg(className, root->className()));
                if (!root) {
                    try {
                        createdRoot = ReportClassRegistry::instance().create(className);
                    } catch (const ReportError& e) {
                        readError(xml, e.message());
                    }
                    root = createdRoot.get();
                }
                applyAttributes(xml, *root);
                stack.push_back(root);
                break;
            }
            std::unique_ptr<ReportComponent> child;
            try {
                child = ReportClassRegistry::instance().create(className);
            } catch (const ReportError& e) {
                readError(xml, e.message());
            }
            ReportComponent* parent = stack.back();
            if (!parent->acceptsChild(*child))
                readError(xml, QStringLiteral("%1 cannot be placed in %2").arg(className, parent->className()));
            ReportComponent* added = parent->addChild(std::move(child));
            applyAttributes(xml, *added);
            stack.push_back(added);
            break;
        }
        case QXmlStreamReader::EndElement:
            stack.pop_back();
            break;
        case QXmlStreamReader::Characters:
            if (!xml.isWhitespace())
                readError(xml, QStringLiteral("unexpected text"));
            break;
        default:
            break;
        }
    }
    if (xml.hasError())
        readError(xml, xml.errorString());
    if (!seenRoot)
        throw ReportError(QStringLiteral("Layout document: no root element"));
    return createdRoot;
}

void writeElement(QByteArray& out, const ReportComponent& object, int depth)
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
    if (object.children().empty()) {
        out += "/>\n";
        return;
    }
    out += ">\n";
    for (const auto& child : object.children())
        writeElement(out, *child, depth + 1);
    out += indent;
    out += "</";
    out += object.className().toUtf8();
    out += ">\n";
}

} // namespace

void readLayoutInto(ReportComponent& root, const QByteArray& xml)
{
    read(xml, &root);
}

std::unique_ptr<ReportComponent> readLayout(const QByteArray& xml)
{
    return read(xml, nullptr);
}

AttributeList attributesToWrite(const ReportComponent& object)
{
    const AttributeList all = object.properties();
    const auto& registry = ReportClassRegistry::instance();
    if (!registry.isRegistered(object.className()))
        return all;
    const QHash<QString, QString>& defaults = registry.defaults(object.className());
    AttributeList written;
    for (const auto& attribute : all) {
        const auto it = defaults.constFind(attribute.first);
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
    writeElement(out, root, 0);
    return out;
}

} // namespace davevo::report
