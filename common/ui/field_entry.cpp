#include "field_entry.h"
