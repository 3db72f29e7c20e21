// Each part of the game registers the fields the runner can trace.
#pragma once

#include "harness/traceregistry.h"

void registergamefields(traceregistry& reg);
void registergraphicsfields(traceregistry& reg);
void registerplatformfields(traceregistry& reg);
void registerworldfields(traceregistry& reg);
void registerentityfields(traceregistry& reg);
void registerscriptfields(traceregistry& reg);
// The counts and indices among them, with the values they may take.
void registerfieldlimits(traceregistry& reg);
