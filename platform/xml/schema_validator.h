#pragma once

// Validation of documents against the ministry's XML schemas. A schema is
// compiled once (with every import it pulls in) and can then check any number
// of documents. Schema URLs are resolved through an XML catalog to local
// copies; nothing is ever fetched from the network, so a schema whose imports
// the catalog does not cover fails to compile instead.

#include "platform/xml/document.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace davevo::xml {

class SchemaValidator {
public:
    // schemaLocation: the schema's URL ("http://crd.gov.pl/wzor/.../schemat.xsd")
    // or a local file; catalogFile: an OASIS XML catalog (may be empty).
    // Throws Error with libxml2's messages when the schema cannot be compiled.
    SchemaValidator(const QString& schemaLocation, const QString& catalogFile = QString());
    ~SchemaValidator();
    SchemaValidator(const SchemaValidator&) = delete;
    SchemaValidator& operator=(const SchemaValidator&) = delete;

    // The validation errors ("wiersz N: message"); empty when the document is
    // valid. Text that is not well-formed XML gives its parse error.
    QStringList validate(const QByteArray& xml) const;
    // Validates the document as it reads back from its serialised text, so
    // namespaces declared as plain attributes take effect.
    QStringList validate(const Document& document) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace davevo::xml
