#pragma once

#include "batchplan.h"

// Makes every row of the table that it can, telling each one that fails by
// its line and reason; returns the exit status.
int runBatch(const BatchRequest &p_Request);
