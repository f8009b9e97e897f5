#pragma once

// Process-wide set-up of libxml2 shared by the document and schema code of
// this folder (not for use elsewhere).

#include <QString>

typedef struct _xmlCatalog xmlCatalog;

namespace davevo::xml::detail {

// Initialises libxml2 once and installs the entity loader that never touches
// the network: every outside resource (a schema import, an entity) must be a
// local file, reached directly or through the catalog of the current thread.
void ensureLibxml();

// While alive, the loader of this thread resolves URLs through the catalog.
class CatalogScope {
public:
    explicit CatalogScope(xmlCatalog* catalog);
    ~CatalogScope();
    CatalogScope(const CatalogScope&) = delete;
    CatalogScope& operator=(const CatalogScope&) = delete;

private:
    xmlCatalog* previous_;
};

QString fromXmlChars(const unsigned char* text);

} // namespace davevo::xml::detail
