#pragma once
// The plant types that the plant-type fields offer in their drop-down lists, in this order.
#include <span>

inline constexpr const char* kPlantTypes[] = {
    "Gruppi termici o caldaie",
    "Bruciatori",
    "Recuperatori / Condensatori lato fumi",
    "Macchine frigorifere / Pompe di calore",
    "Scambiatori di calore",
    "Cogeneratori / Trigeneratori",
    "Campi solari termici",
};

inline std::span<const char* const> PlantTypes() { return kPlantTypes; }
