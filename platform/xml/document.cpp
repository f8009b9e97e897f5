/*
 * Wraps libxml2 trees as a small DOM. Document owns an xmlDoc through a unique_ptr with the Free
 * deleter, and Element is a non-owning handle on one element node. Names are handled as qualified
 * bytes: elements built here keep the whole "p:x" in the node name with no namespace, while parsed
 * ones split it into namespace prefix and local name, so the lookup helpers accept both forms.
 * Parsing runs through a parser context whose _private points at a ParseState, where the SAX hooks
 * record a DOCTYPE and the first error. Output comes from the local Writer rather than libxml's
 * own saving, so escaping, indentation and empty elements follow SaveOptions.
 */
#include "platform/xml/document.h"

#include "platform/xml/libxml_setup.h"

#include <QFile>

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>

#include <cstring>

namespace davevo::xml {

using detail::fromXmlChars;

// The message is kept as a QString as well as passed to runtime_error as UTF-8, so callers can
// read it without converting back.
Error::Error(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}

namespace {

// A view of the bytes, valid only while the QByteArray lives, so callers pass a named local rather
// than a temporary.
const xmlChar* chars(const QByteArray& bytes)
{
    return reinterpret_cast<const xmlChar*>(bytes.constData());
}

const char* str(const xmlChar* text)
{
    return reinterpret_cast<const char*>(text);
}

// The qualified name of an element or attribute as written: built documents
// keep the whole name in the node, parsed ones split it into prefix and name.
QByteArray qualifiedName(const xmlNode* node)
{
    // Example: parsed <p:row> has name "row" and ns prefix "p", giving "p:row"; a built "p:row"
    // has that whole name and no ns, giving the same result.
    QByteArray name(str(node->name));
    if (node->ns != nullptr && node->ns->prefix != nullptr)
        return QByteArray(str(node->ns->prefix)) + ':' + name;
    return name;
}

// Compares without building the joined name: with prefix "p" (length 1), "p:row" matches when byte
// 1 is ':', byte 0 is 'p' and the rest equals the node's name "row".
bool hasQualifiedName(const xmlNode* node, const QByteArray& name)
{
    if (node->ns == nullptr || node->ns->prefix == nullptr)
        return name == str(node->name);
    const qsizetype prefixLength = qsizetype(std::strlen(str(node->ns->prefix)));
    return name.size() > prefixLength && name.at(prefixLength) == ':'
        && std::memcmp(name.constData(), node->ns->prefix, size_t(prefixLength)) == 0
        && name.mid(prefixLength + 1) == str(node->name);
}

QByteArray localPart(const QByteArray& qualified)
{
    // Cuts at the first colon: "p:row" gives "row"; a name without a colon is returned whole.
    const qsizetype colon = qualified.indexOf(':');
    return colon < 0 ? qualified : qualified.mid(colon + 1);
}

bool isElement(const xmlNode* node)
{
    return node != nullptr && node->type == XML_ELEMENT_NODE;
}

QByteArray checkedName(const QString& name, const char* what)
{
    // The word in what names the kind of name in the thrown message; a valid name comes back as
    // UTF-8 for libxml.
    if (!isValidName(name))
        throw Error(QStringLiteral("Niepoprawna nazwa %1 XML: \"%2\"").arg(QString::fromLatin1(what), name));
    return name.toUtf8();
}

// "xmlns" gives an empty prefix, "xmlns:p" the prefix p; anything else is no
// namespace declaration.
bool declaredPrefix(const QByteArray& name, QByteArray* prefix)
{
    if (name == "xmlns") {
        *prefix = QByteArray();
        return true;
    }
    // "xmlns:" is six bytes, so "xmlns:p" gives "p".
    if (name.startsWith("xmlns:")) {
        *prefix = name.mid(6);
        return true;
    }
    return false;
}

xmlNs* findNsDef(const xmlNode* node, const QByteArray& prefix)
{
    // Only declarations made on this node itself are searched; a null prefix is the default
    // namespace and matches an empty prefix.
    for (xmlNs* ns = node->nsDef; ns != nullptr; ns = ns->next) {
        const QByteArray nsPrefix(ns->prefix == nullptr ? "" : str(ns->prefix));
        if (nsPrefix == prefix)
            return ns;
    }
    return nullptr;
}

xmlAttr* findAttribute(const xmlNode* node, const QByteArray& name)
{
    // The cast works because hasQualifiedName reads only name and ns, which xmlAttr holds in the
    // same positions as xmlNode.
    for (xmlAttr* attr = node->properties; attr != nullptr; attr = attr->next) {
        if (hasQualifiedName(reinterpret_cast<const xmlNode*>(attr), name))
            return attr;
    }
    return nullptr;
}

QString attributeValue(xmlAttr* attr)
{
    // xmlNodeGetContent joins the attribute's text children into a newly allocated string, which
    // must be released with xmlFree.
    xmlChar* value = xmlNodeGetContent(reinterpret_cast<xmlNode*>(attr));
    QString result = fromXmlChars(value);
    xmlFree(value);
    return result;
}

void setAttributeValue(xmlAttr* attr, const QByteArray& value)
{
    // The old value nodes are freed and replaced wholesale; an empty value leaves no children,
    // which the Writer writes as ="".
    xmlFreeNodeList(attr->children);
    attr->children = nullptr;
    attr->last = nullptr;
    if (!value.isEmpty()) {
        xmlNode* text = xmlNewDocTextLen(attr->doc, chars(value), int(value.size()));
        // The text node is linked to the attribute by hand, so parent, children and last must all
        // be set here.
        text->parent = reinterpret_cast<xmlNode*>(attr);
        attr->children = text;
        attr->last = text;
    }
}

// ---- serialisation ----

void appendEscaped(QByteArray& out, const xmlChar* text, bool inAttribute)
{
    // A null text writes nothing. CR and LF become character references so a parser reading the
    // output does not normalise them; quote and tab are escaped only in attribute values, where
    // the quote ends the value and a raw tab would be read back as a space. Bytes above 0x7F pass
    // through unchanged, so UTF-8 text stays UTF-8.
    if (text == nullptr)
        return;
    for (const xmlChar* p = text; *p != 0; ++p) {
        switch (*p) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '\r': out += "&#13;"; break;
        case '\n': out += "&#10;"; break;
        case '"':
            if (inAttribute) out += "&quot;";
            else out += '"';
            break;
        case '\t':
            if (inAttribute) out += "&#9;";
            else out += '\t';
            break;
        default: out += char(*p);
        }
    }
}

// Appends to the caller's buffer and holds references to it and to the options, so both must
// outlive the Writer.
class Writer {
public:
    Writer(QByteArray& out, const SaveOptions& options) : out_(out), options_(options) {}

    // Text and CDATA are written as escaped text; comment and processing-instruction contents are
    // written raw.
    void node(const xmlNode* node, int depth)
    {
        switch (node->type) {
        case XML_ELEMENT_NODE: element(node, depth); break;
        case XML_TEXT_NODE:
        case XML_CDATA_SECTION_NODE: appendEscaped(out_, node->content, false); break;
        case XML_COMMENT_NODE:
            out_ += "<!--";
            out_ += str(node->content);
            out_ += "-->";
            break;
        case XML_PI_NODE:
            out_ += "<?";
            out_ += str(node->name);
            if (node->content != nullptr && *node->content != 0) {
                out_ += ' ';
                out_ += str(node->content);
            }
            out_ += "?>";
            break;
        case XML_ENTITY_REF_NODE:
            out_ += '&';
            out_ += str(node->name);
            out_ += ';';
            break;
        default: break; // document type nodes never occur (parse refuses them)
        }
    }

    // Example: lineBreak "\n", indent "  " and depth 2 append "\n    ".
    void breakLine(int depth)
    {
        out_ += options_.lineBreak;
        for (int i = 0; i < depth; ++i)
            out_ += options_.indent;
    }

private:
    // True when there is no text, CDATA or entity reference among the children; indenting such a
    // mixed element would add whitespace to its text.
    static bool onlyMarkupChildren(const xmlNode* node)
    {
        for (const xmlNode* child = node->children; child != nullptr; child = child->next) {
            if (child->type != XML_ELEMENT_NODE && child->type != XML_COMMENT_NODE && child->type != XML_PI_NODE)
                return false;
        }
        return true;
    }

    void element(const xmlNode* node, int depth)
    {
        // Namespace declarations are written before the attributes, each in stored order, matching
        // Element::attributes.
        const QByteArray name = qualifiedName(node);
        out_ += '<';
        out_ += name;
        for (const xmlNs* ns = node->nsDef; ns != nullptr; ns = ns->next) {
            out_ += " xmlns";
            if (ns->prefix != nullptr) {
                out_ += ':';
                out_ += str(ns->prefix);
            }
            out_ += "=\"";
            appendEscaped(out_, ns->href, true);
            out_ += '"';
        }
        for (const xmlAttr* attr = node->properties; attr != nullptr; attr = attr->next) {
            out_ += ' ';
            out_ += qualifiedName(reinterpret_cast<const xmlNode*>(attr));
            out_ += "=\"";
            // Only the text parts of an attribute value are written.
            for (const xmlNode* part = attr->children; part != nullptr; part = part->next) {
                if (part->type == XML_TEXT_NODE)
                    appendEscaped(out_, part->content, true);
            }
            out_ += '"';
        }
        // With no children, SelfClosing gives "<a/>"; otherwise "<a></a>".
        if (node->children == nullptr) {
            if (options_.emptyElements == EmptyElements::SelfClosing) {
                out_ += "/>";
            } else {
                out_ += "></";
                out_ += name;
                out_ += '>';
            }
            return;
        }
        out_ += '>';
        // Example: <a> holding <b/> and <c/>, with indent "  " and lineBreak "\n", gives "<a>\n
        // <b/>\n  <c/>\n</a>"; with blank text between them the children are written as they
        // stand.
        const bool indented = !options_.indent.isEmpty() && onlyMarkupChildren(node);
        for (const xmlNode* child = node->children; child != nullptr; child = child->next) {
            if (indented)
                breakLine(depth + 1);
            this->node(child, depth + 1);
        }
        if (indented)
            breakLine(depth);
        out_ += "</";
        out_ += name;
        out_ += '>';
    }

    QByteArray& out_;
    const SaveOptions& options_;
};

// ---- safe parsing ----

struct ParseState {
    // Written by the SAX hooks through the parser context's _private pointer during one parse.
    bool doctype = false;
    QString firstError;
    int firstErrorLine = 0;
};

// Installed as the internalSubset handler, so it runs when a DOCTYPE is met; it stops the parser
// before any declarations in it are processed.
void refuseDoctype(void* context, const xmlChar*, const xmlChar*, const xmlChar*)
{
    auto* parser = static_cast<xmlParserCtxtPtr>(context);
    static_cast<ParseState*>(parser->_private)->doctype = true;
    xmlStopParser(parser);
}

// Warnings below XML_ERR_ERROR are ignored, and once an error is stored later ones are dropped, so
// the message reports the first failure.
void collectError(void* context, xmlErrorPtr error)
{
    auto* parser = static_cast<xmlParserCtxtPtr>(context);
    auto* state = static_cast<ParseState*>(parser->_private);
    if (error == nullptr || error->level < XML_ERR_ERROR || !state->firstError.isEmpty())
        return;
    state->firstError = QString::fromUtf8(error->message).trimmed();
    state->firstErrorLine = error->line;
}

// Shared by parse and parseFile so both refuse oversized input with the same message.
QString sizeRefusal(qint64 size, qint64 limit)
{
    return QStringLiteral("Dokument XML jest za duży (%1 bajtów, dopuszczalne najwyżej %2).").arg(size).arg(limit);
}

} // namespace

// ---- Element ----

Element Element::wrap(_xmlNode* node)
{
    // Any node other than an element gives a null Element; for example parent() of the root gets
    // the document node and so returns null.
    return Element(isElement(node) ? node : nullptr);
}

QString Element::name() const
{
    return node_ == nullptr ? QString() : QString::fromUtf8(qualifiedName(node_));
}

QString Element::localName() const
{
    return node_ == nullptr ? QString() : QString::fromUtf8(localPart(qualifiedName(node_)));
}

// Taken from the qualified name, so it works for built and parsed elements alike; no colon gives
// an empty prefix.
QString Element::prefix() const
{
    if (node_ == nullptr)
        return QString();
    const QByteArray name = qualifiedName(node_);
    const qsizetype colon = name.indexOf(':');
    return colon < 0 ? QString() : QString::fromUtf8(name.left(colon));
}

// A parsed element bound to a namespace answers directly. Otherwise the prefix's declaration is
// searched upward through ancestor elements, both as a parsed nsDef and as a built
// "xmlns"/"xmlns:p" attribute; the walk ends at the document node, and no declaration gives an
// empty string.
QString Element::namespaceUri() const
{
    if (node_ == nullptr)
        return QString();
    if (node_->ns != nullptr)
        return fromXmlChars(node_->ns->href);
    const QByteArray prefix = this->prefix().toUtf8();
    const QByteArray declaration = prefix.isEmpty() ? QByteArray("xmlns") : "xmlns:" + prefix;
    for (const xmlNode* scope = node_; isElement(scope); scope = scope->parent) {
        if (const xmlNs* ns = findNsDef(scope, prefix))
            return fromXmlChars(ns->href);
        if (xmlAttr* attr = findAttribute(scope, declaration))
            return attributeValue(attr);
    }
    return QString();
}

Element Element::parent() const
{
    return node_ == nullptr ? Element() : wrap(node_->parent);
}

// Skips text, comments and other non-element siblings.
Element Element::nextSibling() const
{
    if (node_ == nullptr)
        return Element();
    for (xmlNode* next = node_->next; next != nullptr; next = next->next) {
        if (isElement(next))
            return Element(next);
    }
    return Element();
}

// A null parent gives an empty list; match is called only for element children, in document order.
template <typename Match>
std::vector<Element> childElements(xmlNode* parent, Match match)
{
    std::vector<Element> result;
    if (parent == nullptr)
        return result;
    for (xmlNode* child = parent->children; child != nullptr; child = child->next) {
        if (isElement(child) && match(child))
            result.push_back(Element::wrap(child));
    }
    return result;
}

std::vector<Element> Element::children() const
{
    return childElements(node_, [](xmlNode*) { return true; });
}

// Matches the name exactly as written, so "row" does not find "p:row"; childrenByLocalName ignores
// prefixes.
std::vector<Element> Element::children(const QString& name) const
{
    const QByteArray wanted = name.toUtf8();
    return childElements(node_, [&](xmlNode* child) { return hasQualifiedName(child, wanted); });
}

std::vector<Element> Element::childrenByLocalName(const QString& localName) const
{
    const QByteArray wanted = localName.toUtf8();
    return childElements(node_, [&](xmlNode* child) { return localPart(qualifiedName(child)) == wanted; });
}

// Counts every child node, text and comments included, unlike childElementCount, which counts
// elements only.
int Element::childCount() const
{
    int count = 0;
    if (node_ != nullptr) {
        for (xmlNode* child = node_->children; child != nullptr; child = child->next)
            ++count;
    }
    return count;
}

int Element::childElementCount() const
{
    return node_ == nullptr ? 0 : int(xmlChildElementCount(node_));
}

// Returns the first matching child in document order, or a null Element.
Element Element::firstChild(const QString& name) const
{
    if (node_ == nullptr)
        return Element();
    const QByteArray wanted = name.toUtf8();
    for (xmlNode* child = node_->children; child != nullptr; child = child->next) {
        if (isElement(child) && hasQualifiedName(child, wanted))
            return Element(child);
    }
    return Element();
}

Element Element::firstChildByLocalName(const QString& localName) const
{
    const std::vector<Element> found = childrenByLocalName(localName);
    return found.empty() ? Element() : found.front();
}

// On a null Element firstChild finds nothing, so addChild throws.
Element Element::findOrAddChild(const QString& name)
{
    if (Element existing = firstChild(name))
        return existing;
    return addChild(name);
}

// The new element has no namespace and keeps the whole qualified name; it is appended after the
// existing children.
Element Element::addChild(const QString& name)
{
    if (node_ == nullptr)
        throw Error(QStringLiteral("Brak elementu XML, do którego można dodać \"%1\"").arg(name));
    const QByteArray bytes = checkedName(name, "elementu");
    xmlNode* child = xmlNewDocNode(node_->doc, nullptr, chars(bytes), nullptr);
    xmlAddChild(node_, child);
    return Element(child);
}

// xmlNodeGetContent joins the text of all descendants, so text inside nested elements is included.
QString Element::text() const
{
    if (node_ == nullptr)
        return QString();
    xmlChar* content = xmlNodeGetContent(node_);
    QString result = fromXmlChars(content);
    xmlFree(content);
    return result;
}

// Every child, child elements included, is removed first; characters XML cannot hold are dropped,
// and an empty result leaves the element childless.
void Element::setText(const QString& text)
{
    if (node_ == nullptr)
        return;
    removeChildren();
    const QByteArray bytes = xmlSafeText(text).toUtf8();
    if (!bytes.isEmpty())
        xmlAddChild(node_, xmlNewDocTextLen(node_->doc, chars(bytes), int(bytes.size())));
}

// Parsed namespace declarations live in nsDef, not among the attributes, so "xmlns" names are
// looked up there first.
bool Element::hasAttribute(const QString& name) const
{
    if (node_ == nullptr)
        return false;
    const QByteArray bytes = name.toUtf8();
    QByteArray prefix;
    if (declaredPrefix(bytes, &prefix) && findNsDef(node_, prefix) != nullptr)
        return true;
    return findAttribute(node_, bytes) != nullptr;
}

// Same lookup order as hasAttribute; an absent attribute gives fallback.
QString Element::attribute(const QString& name, const QString& fallback) const
{
    if (node_ == nullptr)
        return fallback;
    const QByteArray bytes = name.toUtf8();
    QByteArray prefix;
    if (declaredPrefix(bytes, &prefix)) {
        if (const xmlNs* ns = findNsDef(node_, prefix))
            return fromXmlChars(ns->href);
    }
    xmlAttr* attr = findAttribute(node_, bytes);
    return attr == nullptr ? fallback : attributeValue(attr);
}

// A null Element is ignored before the name is checked; an invalid name throws.
void Element::setAttribute(const QString& name, const QString& value)
{
    if (node_ == nullptr)
        return;
    const QByteArray bytes = checkedName(name, "atrybutu");
    const QByteArray valueBytes = xmlSafeText(value).toUtf8();
    QByteArray prefix;
    if (declaredPrefix(bytes, &prefix)) {
        // A parsed declaration's URI is replaced in place, so nodes already bound to that
        // namespace see the new URI.
        if (xmlNs* ns = findNsDef(node_, prefix)) {
            xmlFree(const_cast<xmlChar*>(ns->href));
            ns->href = xmlStrdup(chars(valueBytes));
            return;
        }
    }
    // An existing attribute keeps its position and gets the new value; otherwise a new attribute
    // is appended.
    if (xmlAttr* attr = findAttribute(node_, bytes))
        setAttributeValue(attr, valueBytes);
    else
        xmlNewProp(node_, chars(bytes), chars(valueBytes));
}

// Only attributes are searched, so a parsed namespace declaration in nsDef stays; a missing name
// does nothing.
void Element::removeAttribute(const QString& name)
{
    if (node_ == nullptr)
        return;
    if (xmlAttr* attr = findAttribute(node_, name.toUtf8()))
        xmlRemoveProp(attr);
}

// Declarations come first under their "xmlns"/"xmlns:p" names, then attributes, the order the
// Writer writes them.
std::vector<Attribute> Element::attributes() const
{
    std::vector<Attribute> result;
    if (node_ == nullptr)
        return result;
    for (const xmlNs* ns = node_->nsDef; ns != nullptr; ns = ns->next) {
        result.push_back({ns->prefix == nullptr ? QStringLiteral("xmlns")
                                                : QStringLiteral("xmlns:") + fromXmlChars(ns->prefix),
                          fromXmlChars(ns->href)});
    }
    for (xmlAttr* attr = node_->properties; attr != nullptr; attr = attr->next)
        result.push_back({QString::fromUtf8(qualifiedName(reinterpret_cast<xmlNode*>(attr))), attributeValue(attr)});
    return result;
}

void Element::removeChildren()
{
    if (node_ == nullptr)
        return;
    xmlNode* child = node_->children;
    while (child != nullptr) {
        // The next pointer is read before the child is unlinked and freed.
        xmlNode* next = child->next;
        xmlUnlinkNode(child);
        xmlFreeNode(child);
        child = next;
    }
}

// Frees the node with its whole subtree; other Element handles on it or its descendants must not
// be used afterwards.
void Element::remove()
{
    if (node_ == nullptr)
        return;
    xmlUnlinkNode(node_);
    xmlFreeNode(node_);
    node_ = nullptr;
}

Element Element::appendCopy(const Element& source)
{
    if (node_ == nullptr || source.node_ == nullptr)
        throw Error(QStringLiteral("Brak elementu XML do skopiowania"));
    // The last argument 1 asks for a recursive copy, made in this element's document, so the
    // source may belong to another Document.
    xmlNode* copy = xmlDocCopyNode(source.node_, node_->doc, 1);
    if (copy == nullptr)
        throw Error(QStringLiteral("Nie udało się skopiować elementu XML \"%1\"").arg(source.name()));
    xmlAddChild(node_, copy);
    return Element(copy);
}

// Writes the element alone, without declaration or final line break; a null Element gives empty
// bytes.
QByteArray Element::toXml(const SaveOptions& options) const
{
    QByteArray out;
    if (node_ != nullptr)
        Writer(out, options).node(node_, 0);
    return out;
}

// ---- Document ----

void Document::Free::operator()(_xmlDoc* doc) const
{
    xmlFreeDoc(doc);
}

// libxml is set up before the first document is created.
Document::Document()
{
    detail::ensureLibxml();
    doc_.reset(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")));
}

Document::Document(const QString& rootName) : Document()
{
    setRoot(rootName);
}

// Takes ownership of doc, which may be null; parse relies on this to free a partial result when it
// throws.
Document::Document(_xmlDoc* doc) : doc_(doc) {}

Document::~Document() = default;
Document::Document(Document&& other) noexcept = default;
Document& Document::operator=(Document&& other) noexcept = default;

// A moved-from Document has no doc and gives a null root.
Element Document::root() const
{
    return doc_ == nullptr ? Element() : Element::wrap(xmlDocGetRootElement(doc_.get()));
}

Element Document::setRoot(const QString& name)
{
    const QByteArray bytes = checkedName(name, "elementu");
    xmlNode* root = xmlNewDocNode(doc_.get(), nullptr, chars(bytes), nullptr);
    // xmlDocSetRootElement hands back the previous root, which is freed here; handles on it must
    // not be used afterwards.
    if (xmlNode* old = xmlDocSetRootElement(doc_.get(), root))
        xmlFreeNode(old);
    return Element::wrap(root);
}

Element Document::setRootCopy(const Element& source)
{
    if (source.isNull())
        throw Error(QStringLiteral("Brak elementu XML do skopiowania"));
    xmlNode* copy = xmlDocCopyNode(source.raw(), doc_.get(), 1);
    if (copy == nullptr)
        throw Error(QStringLiteral("Nie udało się skopiować elementu XML \"%1\"").arg(source.name()));
    if (xmlNode* old = xmlDocSetRootElement(doc_.get(), copy))
        xmlFreeNode(old);
    return Element::wrap(copy);
}

// Example: declaration "<?xml version=\"1.0\"?>", lineBreak "\n", indent "  " and finalLineBreak
// give the declaration, "\n", the indented root and a closing "\n". Top-level nodes are separated
// by line breaks only when indent is non-empty; DTD nodes are skipped.
QByteArray Document::serialise(const SaveOptions& options) const
{
    QByteArray out;
    if (!options.declaration.isEmpty()) {
        out += options.declaration;
        out += options.lineBreak;
    }
    Writer writer(out, options);
    bool first = true;
    for (const xmlNode* node = doc_->children; node != nullptr; node = node->next) {
        if (node->type == XML_DTD_NODE)
            continue;
        if (!first && !options.indent.isEmpty())
            writer.breakLine(0);
        writer.node(node, 0);
        first = false;
    }
    if (options.finalLineBreak)
        out += options.lineBreak;
    return out;
}

Document Document::parse(const QByteArray& bytes, const ParseOptions& options)
{
    detail::ensureLibxml();
    // The size limit is checked before any parsing; input that is only whitespace is refused with
    // its own message.
    if (bytes.size() > options.maxBytes)
        throw Error(sizeRefusal(bytes.size(), options.maxBytes));
    if (bytes.trimmed().isEmpty())
        throw Error(QStringLiteral("Dokument XML jest pusty."));

    std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxtPtr)> parser(xmlNewParserCtxt(), xmlFreeParserCtxt);
    if (!parser)
        throw Error(QStringLiteral("Brak pamięci na odczyt dokumentu XML."));
    ParseState state;
    // The state lives on this stack frame, which outlasts the parse, so the hooks may write to it.
    parser->_private = &state;
    parser->sax->internalSubset = refuseDoctype;
    parser->sax->serror = collectError;

    // No entity substitution, no DTD loading, no network; CDATA becomes text.
    int flags = XML_PARSE_NONET | XML_PARSE_NOCDATA;
    // Dropping whitespace-only text lets an indented file be written back indented, since
    // onlyMarkupChildren would otherwise see the blank text and write the children unindented.
    if (options.dropBlankText)
        flags |= XML_PARSE_NOBLANKS;
    xmlDoc* doc = xmlCtxtReadMemory(parser.get(), bytes.constData(), int(bytes.size()), nullptr, nullptr, flags);
    // Wrapped at once so the tree is freed if any check below throws.
    Document result(doc);
    // Checked before well-formedness because the stopped parse also looks malformed, and the
    // DOCTYPE message is the more precise one.
    if (state.doctype)
        throw Error(QStringLiteral("Dokument XML zawiera deklarację typu dokumentu (DOCTYPE); "
                                   "takich dokumentów program nie przyjmuje."));
    if (doc == nullptr || !parser->wellFormed) {
        QString detail = state.firstError;
        if (detail.isEmpty())
            detail = QStringLiteral("nieznany błąd");
        // With no error recorded the line is 0 and the detail says the error is unknown.
        throw Error(QStringLiteral("Niepoprawny dokument XML (wiersz %1): %2").arg(state.firstErrorLine).arg(detail));
    }
    if (result.root().isNull())
        throw Error(QStringLiteral("Dokument XML nie ma elementu głównego."));
    return result;
}

Document Document::parseFile(const QString& path, const ParseOptions& options)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Nie można odczytać pliku %1: %2").arg(path, file.errorString()));
    // Refuses by the reported size first, before anything is read.
    if (file.size() > options.maxBytes)
        throw Error(sizeRefusal(file.size(), options.maxBytes));
    // Read one byte past the limit so a file that grows (or a device) is still caught.
    const QByteArray bytes = file.read(options.maxBytes + 1);
    if (bytes.size() > options.maxBytes)
        throw Error(sizeRefusal(bytes.size(), options.maxBytes));
    return parse(bytes, options);
}

bool isValidName(const QString& name)
{
    if (name.isEmpty())
        return false;
    const QByteArray bytes = name.toUtf8();
    // A second argument of 0 allows no blanks around the name; "p:row" passes, while "1a" and "a
    // b" fail.
    return xmlValidateQName(chars(bytes), 0) == 0;
}

QString xmlSafeText(const QString& text)
{
    auto allowed = [](char32_t c) {
        return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
            || (c >= 0x10000 && c <= 0x10FFFF);
    };
    // A quick pass over UTF-16 units: any surrogate, even a valid pair, sends the text to the
    // slower path, where pairs are checked as whole code points.
    bool clean = true;
    for (QChar ch : text) {
        if (ch.isSurrogate() || !allowed(ch.unicode())) {
            clean = false;
            break;
        }
    }
    if (clean)
        return text;
    QString result;
    result.reserve(text.size());
    const QList<uint> codes = text.toUcs4();
    // Example: U+0001 and U+FFFE are dropped, while tab and U+1F600 are kept.
    for (uint code : codes) {
        // toUcs4 turns an unpaired surrogate into U+FFFD, which XML can carry.
        if (allowed(char32_t(code)))
            result.append(QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1));
    }
    return result;
}

} // namespace davevo::xml
