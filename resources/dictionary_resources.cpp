/*
 * Registers the built-in dictionary resources on the first call; a static local's initialiser
 * makes every later call do nothing.
 */
#include "resources/dictionary_resources.h"

#include <QtGlobal>

static void registerDictionaries()
{
    Q_INIT_RESOURCE(dictionaries);
}

namespace davevo::resources {

void initDictionaryResources()
{
    static const bool done = [] {
        registerDictionaries();
        return true;
    }();
    (void)done;
}

} // namespace davevo::resources
