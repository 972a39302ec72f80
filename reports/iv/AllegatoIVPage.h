#pragma once
// The printed page of the type-3 control report: the ministerial form with the card of the
// report editor written into it.
#include "common/FormPrintout.h"

FormPage AllegatoIVPage();
