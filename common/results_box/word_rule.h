#pragma once

namespace vintrale {

// What a double click in the results box takes as one word: a run of letters and digits, the
// same on both front ends. The rule is a fixed list of code points rather than a toolkit's or a
// C library's idea of a letter, so the two boxes agree and a locale changes nothing:
//  - ASCII digits and letters, and their full-width forms (U+FF10..FF19, FF21..FF3A, FF41..FF5A);
//  - Latin letters: Latin-1's (not × and ÷), Latin Extended-A and -B, Latin Extended Additional;
//  - the letters of modern Greek, with their accents, and the Cyrillic letters;
//  - CJK: the ideographs (the unified block, extension A, the compatibility ideographs and the
//    ideographic planes 2 and 3 beyond the basic plane), 々 〆 〇, kana with the prolonged sound
//    mark, and the Hangul syllables.
// Everything else (blanks, punctuation, signs such as + and -, symbols, emoji, a lone half of a
// surrogate pair) ends a word: "+07" gives "07".
bool isWordCodePoint(char32_t c);

} // namespace vintrale
