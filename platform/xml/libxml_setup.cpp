/*
 * Sets libxml2 up once per process and installs an external-entity loader that first maps a URL
 * through the current thread's catalog, if there is one, and then hands the result to libxml2's
 * no-network loader. CatalogScope puts a catalog in place for the thread and restores the previous
 * one when it ends, so scopes nest.
 */
#include "platform/xml/libxml_setup.h"

#include <libxml/catalog.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlIO.h>

#include <mutex>

namespace davevo::xml::detail {

namespace {

// Kept per thread, so a catalog set on one thread never changes how another thread resolves its
// loads.
thread_local xmlCatalog* currentCatalog = nullptr;

xmlParserInputPtr localOnlyLoader(const char* url, const char* id, xmlParserCtxtPtr context)
{
    xmlChar* resolved = nullptr;
    if (currentCatalog != nullptr && url != nullptr) {
        resolved = xmlACatalogResolve(currentCatalog, reinterpret_cast<const xmlChar*>(id),
                                      reinterpret_cast<const xmlChar*>(url));
        // When the lookup by public identifier and URL finds nothing, the URL alone is tried as a
        // URI.
        if (resolved == nullptr)
            resolved = xmlACatalogResolveURI(currentCatalog, reinterpret_cast<const xmlChar*>(url));
    }
    const char* target = resolved != nullptr ? reinterpret_cast<const char*>(resolved) : url;
    // Refuses (with an error on the context) anything that is not a local file.
    xmlParserInputPtr input = xmlNoNetExternalEntityLoader(target, id, context);
    // Freed only after the loader has run, because target may point into this string.
    xmlFree(resolved);
    return input;
}

} // namespace

void ensureLibxml()
{
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        xmlSetExternalEntityLoader(localOnlyLoader);
    });
}

CatalogScope::CatalogScope(xmlCatalog* catalog) : previous_(currentCatalog)
{
    currentCatalog = catalog;
}

CatalogScope::~CatalogScope()
{
    currentCatalog = previous_;
}

QString fromXmlChars(const unsigned char* text)
{
    return text == nullptr ? QString() : QString::fromUtf8(reinterpret_cast<const char*>(text));
}

} // namespace davevo::xml::detail
