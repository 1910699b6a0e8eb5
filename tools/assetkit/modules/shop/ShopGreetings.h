#pragma once

// What the two characters say when the shop opens: the words in their speech bubbles and
// their spoken lines are the same.
namespace shop {

// The child, in front of the counter, speaks first ("shop/pop-up-2.png").
inline constexpr const char* kChildGreeting[] = {"Hello!", "Welcome to our", "cake shop!"};
// Then the cook behind the counter ("shop/pop-up-1.png").
inline constexpr const char* kCookGreeting[] = {"Let's bake", "a party cake!"};

}  // namespace shop
