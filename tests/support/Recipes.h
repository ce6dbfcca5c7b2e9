#pragma once

#include "support/Cook.h"

// How the three stations that the tasks ask for make whatever their ticket shows, without a mistake.

namespace zest::food {

void fry(Cook& cook, ItemCode code, Doneness doneness = Doneness::Gatit,
         std::string_view onto = "mcFarfurie");
void makeOrderWith(Cook& cook, Doneness doneness);
void makeOrder(Cook& cook);

}  // namespace zest::food

namespace zest::coffee {

void brew(Cook& cook, ItemCode cup);
void makeOrder(Cook& cook);

}  // namespace zest::coffee

namespace zest::pizza {

void bake(Cook& cook, Doneness doneness);
void makeOrder(Cook& cook);

}  // namespace zest::pizza
