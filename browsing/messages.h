// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// Texts the browsing commands hand to the display, exactly as the user sees them.
namespace myslevorot::messages {

inline constexpr std::string_view Welcome =
    "                                                "
    "ДОБРО ПОЖАЛОВАТЬ В ЦАРСТВО АФОРИЗМОВ, ОПЫЛЯЕМЫХ ЯСНОМЕРИЮ !";

inline constexpr std::string_view LowerLimitBody = "НИЖНИЙ ПРЕДЕЛ.";
inline constexpr std::string_view LowerLimitTitle =
    " Если бы в молодости Мы не ошибались, сейчас Нас было бы намного меньше.";

inline constexpr std::string_view UpperLimitBody = "ВЕРХНИЙ ПРЕДЕЛ.";
inline constexpr std::string_view UpperLimitTitle = "Дети - Расплата с Природой за Любовь.";

inline constexpr std::string_view StartFromPrompt = "Введите число от 0 до 420";
inline constexpr std::string_view StartFromTitle =
    "Грация - движение с наименьшей затратой энергии.";
inline constexpr std::string_view StartFromDefault = "0";

}  // namespace myslevorot::messages
