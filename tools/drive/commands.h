#pragma once

#include <string>
#include <string_view>

class TestApp;

/// Carries out one line of the driver's protocol and returns its answer, one line of JSON.
std::string Answer(TestApp& app, std::string_view line);
