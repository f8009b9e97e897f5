#pragma once

// The built-in dictionaries: the resources ":/dictionaries/INITSYSTEM...",
// one XML document per dictionary (the large ones gzip-packed).

namespace davevo::resources {

// Registers the dictionary resources (kept in a static library, so they are
// registered on first use). Safe to call more than once.
void initDictionaryResources();

} // namespace davevo::resources
