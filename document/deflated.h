#pragma once

#include <string>

// A zlib stream, as /FlateDecode takes it.
std::string deflated(const std::string &p_Data);
