#pragma once

#include <string_view>

// Store pages of the maker's apps. Identifiers come from remote texts, so only a valid Java
// package name (letters, digits and underscores in dot-separated parts, each starting with a
// letter or underscore, at most 255 characters) ever reaches a link.
bool isValidPackageName(std::string_view identifier);
// Opens "market://details?id=" followed by the identifier through the URL opener; an invalid
// identifier is logged and nothing is opened.
void openStorePage(std::string_view packageIdentifier);
