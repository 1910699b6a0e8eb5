#pragma once

#include <jansson.h>

// The platform side's report of the banner height (the "bundleid" member of an answer, in
// device pixels): stores it for the scenes to fit under, and hides the banner until then.
void reportBannerSize(json_t* bundleId);
