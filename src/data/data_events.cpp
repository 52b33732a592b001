#include "data/data_events.h"

// Wired to the event registry's GOLD_CHANGE channel once the registry is in the build.
void DataEvents::RaiseGoldChange() {}
