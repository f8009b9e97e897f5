/*
 * Compiles an XML schema once, with its imports resolved through an optional catalog, and then
 * validates documents against it, turning libxml2's structured errors into message lines. While
 * compiling, the parser context's handler and the thread-wide handler both feed one list, because
 * a failed import load is reported through the thread-wide handler. While validating, only errors
 * and fatal errors are collected. Impl owns the compiled schema and the catalog and frees both
 * together.
 */
#include "platform/xml/schema_validator.h"

#include "platform/xml/libxml_setup.h"

#include <libxml/catalog.h>
#include <libxml/globals.h>
#include <libxml/xmlschemas.h>

namespace davevo::xml {

namespace {

void appendMessage(QStringList* messages, xmlErrorPtr error)
{
    const QString message = QString::fromUtf8(error->message).trimmed();
    messages->append(error->line > 0 ? QStringLiteral("wiersz %1: %2").arg(error->line).arg(message) : message);
}

void collectMessage(void* list, xmlErrorPtr error)
{
    // Warnings are dropped here; only errors and fatal errors reach the list.
    if (error != nullptr && error->level >= XML_ERR_ERROR)
        appendMessage(static_cast<QStringList*>(list), error);
}

// While compiling, warnings count too: a schema import that could not be
// loaded is only a warning, and it is the reason the compilation fails.
void collectAnyMessage(void* list, xmlErrorPtr error)
{
    if (error != nullptr)
        appendMessage(static_cast<QStringList*>(list), error);
}

// Routes libxml2's thread-wide errors (failed loads of imports) to a list
// instead of standard error while alive.
class ThreadErrors {
public:
    // The current thread-wide handler and its context are saved so the destructor can put back
    // exactly what was there.
    explicit ThreadErrors(QStringList* messages)
        : previous_(xmlStructuredError), previousContext_(xmlStructuredErrorContext)
    {
        xmlSetStructuredErrorFunc(messages, collectAnyMessage);
    }
    ~ThreadErrors() { xmlSetStructuredErrorFunc(previousContext_, previous_); }
    ThreadErrors(const ThreadErrors&) = delete;
    ThreadErrors& operator=(const ThreadErrors&) = delete;

private:
    xmlStructuredErrorFunc previous_;
    void* previousContext_;
};

} // namespace

struct SchemaValidator::Impl {
    xmlCatalogPtr catalog = nullptr;
    xmlSchemaPtr schema = nullptr;

    ~Impl()
    {
        if (schema != nullptr)
            xmlSchemaFree(schema);
        if (catalog != nullptr)
            xmlFreeCatalog(catalog);
    }
};

SchemaValidator::SchemaValidator(const QString& schemaLocation, const QString& catalogFile)
    : impl_(std::make_unique<Impl>())
{
    detail::ensureLibxml();
    if (!catalogFile.isEmpty()) {
        // If this or any later step throws, the catalog is still freed, because impl_ is already
        // constructed and its destructor runs.
        impl_->catalog = xmlLoadACatalog(catalogFile.toLocal8Bit().constData());
        if (impl_->catalog == nullptr)
            throw Error(QStringLiteral("Nie można wczytać katalogu schematów %1").arg(catalogFile));
    }
    // The scope covers the whole compilation, so every import the schema pulls in is resolved
    // through this catalog; the previous catalog returns when the constructor ends.
    detail::CatalogScope scope(impl_->catalog);
    const QByteArray location = schemaLocation.toUtf8();
    xmlSchemaParserCtxtPtr parser = xmlSchemaNewParserCtxt(location.constData());
    if (parser == nullptr)
        throw Error(QStringLiteral("Nie można utworzyć parsera schematu %1").arg(schemaLocation));
    QStringList messages;
    xmlSchemaSetParserStructuredErrors(parser, collectAnyMessage, &messages);
    {
        // The thread-wide routing is limited to xmlSchemaParse, so that handler is restored before
        // the parser context is freed.
        ThreadErrors routed(&messages);
        impl_->schema = xmlSchemaParse(parser);
    }
    xmlSchemaFreeParserCtxt(parser);
    // When nothing was collected, the message falls back to a generic text rather than an empty
    // reason.
    if (impl_->schema == nullptr) {
        throw Error(QStringLiteral("Nie można skompilować schematu %1: %2")
                        .arg(schemaLocation, messages.isEmpty() ? QStringLiteral("nieznany błąd") : messages.join(QStringLiteral("; "))));
    }
}

SchemaValidator::~SchemaValidator() = default;

QStringList SchemaValidator::validate(const QByteArray& xml) const
{
    Document document;
    try {
        // Going through Document::parse applies its size limit and its refusal of document type
        // declarations; a parse failure becomes the only message returned.
        document = Document::parse(xml);
    } catch (const Error& error) {
        return {error.message()};
    }
    QStringList messages;
    // A new validation context is made on each call and freed before returning, so the compiled
    // schema itself is only read.
    xmlSchemaValidCtxtPtr context = xmlSchemaNewValidCtxt(impl_->schema);
    if (context == nullptr)
        return {QStringLiteral("Nie można utworzyć kontekstu walidacji")};
    xmlSchemaSetValidStructuredErrors(context, collectMessage, &messages);
    const int result = xmlSchemaValidateDoc(context, document.raw());
    xmlSchemaFreeValidCtxt(context);
    // A nonzero result with no collected error, for example when only warnings were reported,
    // still yields a message carrying the code, so a failed validation never returns an empty
    // list.
    if (result != 0 && messages.isEmpty())
        messages.append(QStringLiteral("Dokument nie jest zgodny ze schematem (kod %1)").arg(result));
    return messages;
}

QStringList SchemaValidator::validate(const Document& document) const
{
    // Serialising and reparsing turns namespace declarations written as plain attributes into real
    // bindings and applies the same parse limits.
    return validate(document.serialise());
}

} // namespace davevo::xml
