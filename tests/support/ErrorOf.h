#pragma once

#include <exception>
#include <string>
#include <typeinfo>

namespace lisvert::test {

// Runs action and gives the message of the E it throws, so that a test compares the exact
// text: EXPECT_EQ(ErrorOf<EFileError>([&] { ... }), "Het bestand ... kan niet geopend worden.
// ..."). Another exception, or none, gives a text that says so and matches no message.
template <class E, class F> std::string ErrorOf(F&& action) {
    try {
        action();
    } catch (const E& error) {
        return error.what();
    } catch (const std::exception& error) {
        return std::string("(another exception, ") + typeid(error).name() + ": " + error.what() +
               ")";
    }
    return "(no exception)";
}

} // namespace lisvert::test
