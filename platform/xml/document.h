#pragma once

// The system's one way of building, reading and writing XML: a thin layer over
// libxml2.
//
// Building: a Document owns its tree; Element is a light handle to one element
// of it (valid while the element is in its document and the document lives).
// Names are qualified names exactly as the caller writes them ("Deklaracja",
// "zo3x:P_11", "xmlns:etd"); a document built here declares its namespaces as
// plain attributes of the root, as the ministry's documents are written, so
// attributes keep the order in which they were first set. A second write of an
// attribute or a find-or-add child keeps its place.
//
// Writing: serialise() writes exactly the given declaration line, UTF-8 without
// a byte-order mark, on one line unless indentation is asked for. Line breaks
// inside text and attribute values are written as character references, so a
// stored document is always one line and reads back with the same text.
//
// Reading outside XML (files the user picks, server replies, receipts):
// parse() refuses document type declarations (so no entity is ever expanded
// and nothing is fetched), loads nothing from the network and enforces a size
// limit. Errors are thrown as xml::Error with a text fit to show the user.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

struct _xmlDoc;
struct _xmlNode;

namespace davevo::xml {

class Error : public std::runtime_error {
public:
    explicit Error(const QString& message);
    QString message() const { return message_; }

private:
    QString message_;
};

// How empty elements are written.
enum class EmptyElements {
    SelfClosing, // <a/>
    OpenClose,   // <a></a>
};

struct SaveOptions {
    // Written verbatim as the first line; empty writes no declaration.
    QByteArray declaration = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    // Written after the declaration and, when indenting, between lines.
    QByteArray lineBreak = QByteArrayLiteral("\n");
    // Empty: the document on one line. Otherwise each element whose content is
    // only elements puts them on lines of their own, indented by this unit.
    QByteArray indent;
    EmptyElements emptyElements = EmptyElements::SelfClosing;
    // A line break after the last line.
    bool finalLineBreak = false;
};

struct ParseOptions {
    // Larger input is refused before it is parsed.
    qint64 maxBytes = 32 * 1024 * 1024;
    // Drop text nodes made only of blanks between elements (pretty-printed input).
    bool dropBlankText = false;
};

// One attribute (or, in a parsed document, a namespace declaration) as written.
struct Attribute {
    QString name;  // qualified name ("kodSystemowy", "xsi:schemaLocation", "xmlns:etd")
    QString value;
};

class Element {
public:
    Element() = default;

    bool isNull() const { return node_ == nullptr; }
    explicit operator bool() const { return node_ != nullptr; }
    bool operator==(const Element& other) const { return node_ == other.node_; }

    // Qualified name as written, its part after the colon, and its prefix.
    QString name() const;
    QString localName() const;
    QString prefix() const;
    // The namespace the element's prefix is bound to, looked up from the
    // element outwards (declarations made as plain attributes count too);
    // empty when unbound.
    QString namespaceUri() const;

    Element parent() const;
    Element nextSibling() const;      // next element sibling
    std::vector<Element> children() const;
    std::vector<Element> children(const QString& name) const;
    std::vector<Element> childrenByLocalName(const QString& localName) const;
    int childCount() const;           // every child node (elements, text, comments)
    int childElementCount() const;

    // The first child element with exactly this qualified name (or local
    // name); null when there is none.
    Element firstChild(const QString& name) const;
    Element firstChildByLocalName(const QString& localName) const;

    // The first child element of this name, or a new one appended after the
    // existing children.
    Element findOrAddChild(const QString& name);
    // Always a new child element appended at the end (repeated rows).
    Element addChild(const QString& name);

    // All text below the element, in document order.
    QString text() const;
    // Replaces the element's content by one text node (none for an empty text).
    void setText(const QString& text);

    bool hasAttribute(const QString& name) const;
    QString attribute(const QString& name, const QString& fallback = QString()) const;
    // Finds the attribute or appends it after the existing ones, then sets the value.
    void setAttribute(const QString& name, const QString& value);
    void removeAttribute(const QString& name);
    // In document order (namespace declarations of a parsed document first).
    std::vector<Attribute> attributes() const;

    // Removes every child node; the attributes stay.
    void removeChildren();
    // Unlinks the element from its parent and frees it with its subtree; this
    // handle (and every handle into the subtree) is dead afterwards.
    void remove();

    // Appends a deep copy of an element of any document (this one included) as
    // the last child and returns the copy. Namespaces the copy relies on stay
    // bound.
    Element appendCopy(const Element& source);

    // The element with its subtree as XML text (no declaration).
    QByteArray toXml(const SaveOptions& options = SaveOptions()) const;

    _xmlNode* raw() const { return node_; }
    static Element wrap(_xmlNode* node);

private:
    explicit Element(_xmlNode* node) : node_(node) {}
    _xmlNode* node_ = nullptr;
};

class Document {
public:
    // An empty document (version 1.0, no root).
    Document();
    // A document whose root element has this name.
    explicit Document(const QString& rootName);
    ~Document();
    Document(Document&& other) noexcept;
    Document& operator=(Document&& other) noexcept;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    Element root() const;
    // Replaces the root element (and everything under it) by a new one.
    Element setRoot(const QString& name);
    // Makes a deep copy of an element of any document the new root.
    Element setRootCopy(const Element& source);

    QByteArray serialise(const SaveOptions& options = SaveOptions()) const;

    // Parses outside XML safely (see the file comment). Throws Error.
    static Document parse(const QByteArray& bytes, const ParseOptions& options = ParseOptions());
    // Reads and parses a file; the size limit is checked before reading. Throws Error.
    static Document parseFile(const QString& path, const ParseOptions& options = ParseOptions());

    _xmlDoc* raw() const { return doc_.get(); }

private:
    struct Free {
        void operator()(_xmlDoc* doc) const;
    };
    explicit Document(_xmlDoc* doc);
    std::unique_ptr<_xmlDoc, Free> doc_;
};

// True when the text is a qualified XML name ("P_11", "zo3x:P_11").
bool isValidName(const QString& name);

// Text with the characters XML 1.0 cannot carry (control characters other than
// tab, line feed and carriage return; unpaired surrogates) left out. Applied by
// setText and setAttribute, so what is kept in memory is what reads back.
QString xmlSafeText(const QString& text);

} // namespace davevo::xml
