/*
 * Lists the Italian province codes offered by the province drop-downs, as one fixed table in
 * alphabetical order. ProvinceCodes() hands out that table as a span, so callers see the same
 * entries in the same order without copying them.
 */
#pragma once
// The province codes that the province fields offer in their drop-down lists, in this order.
#include <span>

inline constexpr const char* kProvinceCodes[] = {
    "AG", "AL", "AN", "AO", "AP", "AQ", "AR", "AT", "AV", "BA", "BG", "BI", "BL", "BN", "BO", "BR", "BS", "BT", "BZ",
    "CA", "CB", "CE", "CH", "CI", "CL", "CN", "CO", "CR", "CS", "CT", "CZ", "EE", "EN", "FC", "FE", "FG", "FI", "FM",
    "FO", "FR", "GE", "GO", "GR", "IM", "IS", "KR", "LC", "LE", "LI", "LO", "LT", "LU", "MB", "MC", "MD", "ME", "MI",
    "MN", "MO", "MS", "MT", "NA", "NO", "NU", "OG", "OR", "OT", "PA", "PC", "PD", "PE", "PG", "PI", "PN", "PO", "PR",
    "PT", "PU", "PV", "PZ", "RA", "RC", "RE", "RG", "RI", "RM", "RN", "RO", "SA", "SI", "SO", "SP", "SR", "SS", "SV",
    "TA", "TE", "TN", "TO", "TP", "TR", "TS", "TV", "UD", "VA", "VB", "VC", "VE", "VI", "VR", "VT", "VV",
};
// The build stops if the table's count drifts from 112.
static_assert(std::size(kProvinceCodes) == 112);

inline std::span<const char* const> ProvinceCodes() { return kProvinceCodes; }
