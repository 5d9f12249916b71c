/*
 * Holds sound effects and looping music as tables of notes; no samples are computed here. Each
 * function returns its scores by value; a score's name later becomes its file name, and Render
 * turns its phrases into sound. The effects are literal lists with their times written out. The
 * music is put together bar by bar, with loopLength serving both as the running total and as the
 * start of the next bar. Render scales the finished mix to a common loudness, so a gain only
 * balances one phrase against the others in its score.
 */
#include "tools/sounds/Scores.h"

namespace zelto::sounds {

using enum Instrument;

// A phrase reads: instrument, pitches, note length, step, start, glide, gain.

std::vector<Score> InterfaceEffects() {
    // Fields left out at the end of a phrase take the defaults in Phrase, so {Mallet, {19}, .07}
    // is one note at time 0 with no glide and full gain. To reach a later field the ones before it
    // must be filled in, hence the runs of zeros. In ok1 the notes start at 0 and .06 and last .14
    // each, so they overlap and end at .2. The layers of clap step by .117, .149 and .131, so
    // their strokes drift against each other instead of keeping a common beat.
    return {
        // Taps and moves.
        {"tap", {{Mallet, {19}, .07}}},
        {"button", {{Mallet, {12}, .09}, {Burst, {36}, .02, 0, 0, 0, .3}}},
        {"back", {{Mallet, {16, 9}, .1, .055}}},
        {"ok1", {{Pluck, {12, 16}, .14, .06}}},
        {"pop", {{Sine, {7}, .09, 0, 0, 17}}},
        {"flip", {{Whoosh, {28}, .11, 0, 0, 14, .6}, {Mallet, {21}, .06, 0, .08}}},
        {"slide", {{Whoosh, {14}, .28, 0, 0, 16}}},
        {"how-next", {{Whoosh, {24}, .16, 0, 0, 8, .4}, {Mallet, {14, 19}, .14, .07, .04}}},
        {"menu-sound", {{Whoosh, {12}, .2, 0, 0, 12, .4}, {Pluck, {7}, .18, 0, .08}}},
        {"menu-tal", {{Mallet, {14}, .1}, {Sine, {26}, .05, 0, .02, 0, .3}}},
        {"lead-tab", {{Pluck, {16}, .11}}},
        {"lead-tab-3", {{Pluck, {21}, .09}, {Mallet, {9}, .07, 0, 0, 0, .5}}},
        {"lead-sound", {{Pluck, {7, 12, 16}, .16, .05}}},
        {"store-tile", {{Mallet, {9}, .08}, {Bell, {28}, .22, 0, .05, 0, .5}}},
        {"load", {{Pad, {0, 7, 14}, .6}, {Sine, {19, 24}, .2, .13, .15, 0, .3}}},
        {"enter", {{Whoosh, {7}, .3, 0, 0, 19, .4}, {Bell, {12, 19}, .35, 0, .17}}},
        {"exit", {{Pluck, {12, 7, 0}, .18, .07}}},
        {"exit-score", {{Whoosh, {28}, .26, 0, 0, -16, .4}, {Mallet, {19, 12}, .18, .09}}},
        {"exit_stage_view", {{Whoosh, {24}, .22, 0, 0, -14, .6}, {Sine, {14}, .16, 0, .03, -7}}},
        // Answers.
        {"confirm", {{Bell, {12, 19}, .3, .08}}},
        {"submit", {{Pluck, {7, 14, 19}, .2, .055}}},
        {"save", {{Mallet, {12, 12, 19}, .15, .07}}},
        {"save-profile", {{Mallet, {9, 16}, .15, .07}, {Bell, {21}, .4, 0, .14}}},
        {"share", {{Sine, {12, 16, 19}, .1, .06, 0, 5}}},
        {"secret", {{Bell, {16, 15, 21, 23, 28}, .35, .08}}},
        {"error", {{Chip, {-5, -9}, .16, .13}}},
        {"error-pop", {{Sine, {9}, .08, 0, 0, -10}, {Chip, {-6}, .16, 0, .07, -1, .7}}},
        // Starting a run.
        {"play", {{Chip, {7, 12}, .08, .07, 0, 0, .6}, {Bell, {19, 24}, .35, 0, .14}}},
        {"play-again", {{Chip, {12, 7, 12}, .07, .06, 0, 0, .6}, {Bell, {19}, .3, 0, .18}}},
        {"play-feed", {{Sine, {0}, .1, 0, 0, 12}, {Pluck, {16, 24}, .2, .07, .06}}},
        {"new-practice", {{Mallet, {7, 9, 14}, .18, .07}}},
        {"oficial", {{Brass, {-5, 2}, .12}, {Brass, {0, 7, 12}, .35, 0, .12}}},
        {"restart", {{Sine, {19}, .12, 0, 0, -12}, {Pluck, {7, 19}, .16, .07, .1}}},
        {"inserting-coin", {{Bell, {31, 35, 33}, .08, .05, 0, 0, .6}, {Mallet, {-5}, .14, 0, .2}}},
        {"life-screen", {{Sine, {-8, -10}, .16, .17, 0, -4}, {Bell, {16, 21}, .45, .1, .3, 0, .6}}},
        // Rewards.
        {"c1", {{Bell, {12, 24}, .45, .02}}},
        {"c2", {{Bell, {16, 28}, .45, .02}}},
        {"c3", {{Bell, {19, 24, 31}, .7, .03}}},
        {"collect", {{Bell, {19, 24, 28, 31}, .22, .05}}},
        {"claim-xp", {{Chip, {12, 14, 16, 19, 21}, .07, .045, 0, 0, .5}, {Bell, {24}, .45, 0, .22}}},
        {"xp-popover", {{Pad, {7, 12}, .45, 0, 0, 12}, {Bell, {24, 28}, .45, .08, .28}}},
        {"pop-bonus", {{Sine, {4}, .1, 0, 0, 19}, {Bell, {24, 31}, .35, .07, .08, 0, .7}}},
        {"Open-tap", {{Mallet, {-3, 2}, .1, .07}, {Burst, {24, 26}, .05, .07, 0, 0, .4}}},
        {"rattle", {{Mallet, {-1, 2, 0, 4, 2, 5}, .06, .055}, {Burst, {24, 26, 28}, .04, .11, 0, 0, .4}}},
        {"reveal", {{Whoosh, {19}, .35, 0, 0, 22, .4}, {Bell, {12, 16, 19, 23, 26, 31}, .55, .045, .15}}},
        {"boom", {{Sine, {-10}, .45, 0, 0, -16}, {Burst, {4}, .4, 0, 0, -20, .6}}},
        {"clap",
         {{Burst, {26, 29, 25, 28, 27, 30, 26, 28}, .07, .117},
          {Burst, {22, 24, 21, 25, 23, 22}, .08, .149, .04, 0, .8},
          {Burst, {31, 33, 30, 32, 31, 33, 30}, .06, .131, .09, 0, .6}}},
        {"finish", {{Mallet, {19, 16, 14}, .2, .09}, {Bell, {0, 12, 19}, .6, 0, .27, 0, .6}}},
        {"score-screen", {{Pad, {0, 7, 16}, .9}, {Pluck, {12, 14, 19, 26}, .35, .1, .05, 0, .7}}},
        {"ta-da", {{Brass, {2, 7, 11}, .11}, {Brass, {4, 7, 12, 16}, .65, 0, .15}}},
        {"win", {{Chip, {12, 16, 19}, .12, .09, 0, 0, .7}, {Bell, {16, 19, 24}, .75, 0, .27}}},
        {"win-screen", {{Pluck, {0, 4, 7, 12, 16, 19}, .35, .06}, {Bell, {24, 31}, .8, .05, .36}, {Pad, {0, 7}, 1.1}}},
    };
}

std::vector<Score> GameEffects() {
    // In gameover three notes start at 0, .17 and .34, and the last phrase starts at .51, which is
    // 3 * .17, just where a fourth step would fall; a change to the step has to change that start
    // too. In powerup nine notes lie .045 apart and last .08 each, so the last one starts at .36
    // and ends at .44.
    return {
        {"beep", {{Chip, {21}, .12}}},
        {"bounce", {{Sine, {-3}, .15, 0, 0, 10}}},
        {"brick", {{Mallet, {17}, .1}, {Burst, {33}, .09, 0, 0, -9, .6}}},
        {"click", {{Burst, {38}, .025}, {Sine, {24}, .03}}},
        {"coin", {{Chip, {23}, .07}, {Chip, {28}, .28, 0, .06}}},
        {"ding", {{Bell, {28}, .7}}},
        {"explosion", {{Burst, {14}, .7, 0, 0, -32}, {Sine, {-14}, .4, 0, 0, -12, .8}}},
        {"gameover", {{Chip, {7, 4, 0}, .2, .17}, {Chip, {-5}, .55, 0, .51, -2}}},
        {"hit", {{Sine, {2}, .12, 0, 0, -20}, {Burst, {21}, .08, 0, 0, -10, .7}}},
        {"hurt", {{Chip, {9, 5}, .12, .07, 0, -12}}},
        {"jump", {{Chip, {2}, .19, 0, 0, 15}}},
        {"laser", {{Chip, {33}, .18, 0, 0, -28}}},
        {"powerup", {{Chip, {0, 7, 4, 12, 7, 16, 12, 19, 24}, .08, .045}}},
        {"splash", {{Burst, {36}, .4, 0, 0, -12}, {Sine, {9, 16, 12, 21}, .06, .06, .05, 9, .5}}},
        {"whoosh", {{Whoosh, {31}, .3, 0, 0, -20}}},
    };
}

std::vector<Score> EditorEffects() {
    // StartEcho plays one note at 0, .15 and .3 with gains 1, .4 and .15; it takes three phrases
    // because a gain holds for a whole phrase. In drumload the sixth Burst starts at .25, so the
    // low Sine at .3 comes in as the next step.
    return {
        {"Ping", {{Bell, {26}, .35}}},
        {"drumload", {{Burst, {12, 13, 14, 15, 16, 17}, .07, .05}, {Sine, {-8}, .2, 0, .3, -10}}},
        {"Slide", {{Whoosh, {19}, .2, 0, 0, 10}}},
        {"switch24", {{Burst, {34, 29}, .025, .05}}},
        {"General Tap", {{Mallet, {16}, .07}}},
        {"StartEcho", {{Bell, {19}, .25}, {Bell, {19}, .25, 0, .15, 0, .4}, {Bell, {19}, .25, 0, .3, 0, .15}}},
        {"Save+Remix", {{Pluck, {12, 19, 16, 24}, .18, .06}}},
        {"beep1", {{Sine, {23}, .12}}},
        {"slide-rock", {{Whoosh, {0}, .3, 0, 0, -5}}},
        {"PingHit", {{Bell, {31}, .25}, {Burst, {24}, .04}}},
        {"Blast", {{Burst, {21}, .35, 0, 0, -28}}},
        {"tap-muted", {{Sine, {2}, .06}}},
        {"tap-kissy", {{Sine, {24}, .05, 0, 0, 12}}},
        {"Add BH+FX", {{Mallet, {12, 17, 24}, .13, .05}}},
        {"Home_new", {{Mallet, {19, 16, 12}, .16, .06}}},
        {"New wexor", {{Bell, {7, 12, 14, 19}, .3, .06}}},
        {"Insp Tab", {{Pluck, {14}, .08}}},
        {"add", {{Sine, {12, 19}, .08, .05}}},
        {"Pop", {{Sine, {12}, .07, 0, 0, 14}}},
        {"rollover3", {{Sine, {28}, .04}}},
    };
}

std::vector<Score> Music() {
    constexpr float kBeat = 0.6f;
    struct Bar {
        // The bass note. The fifth above it is played too, so both have to fit the chord.
        float root;
        // Needs at least three pitches, which the arpeggio reads by index. The root need not be
        // the lowest: {0, 4, 9} over -15 is A minor with C at the bottom.
        std::vector<float> chord;
        // Spread evenly over the bar, so the number of notes sets the rhythm.
        std::vector<float> tune;
    };
    const Bar bars[] = {
        {-12, {0, 4, 7}, {16, 19, 21, 19}}, {-15, {0, 4, 9}, {16, 12}},
        {-19, {0, 5, 9}, {12, 14, 16, 21}}, {-17, {-1, 2, 7}, {19, 14}},
        {-12, {0, 4, 7}, {16, 19, 24, 23}}, {-15, {0, 4, 9}, {21, 16}},
        {-19, {0, 5, 9}, {17, 16, 14, 12}}, {-17, {-1, 2, 7}, {14}},
    };

    Score main{"main"};
    for (const auto& [root, chord, tune] : bars) {
        // Read before the total grows at the end of the round, so it is the time at which this bar
        // begins: 0, 2.4, 4.8 and so on, up to a loop of 19.2 seconds.
        const float start = main.loopLength;
        // Eight notes half a beat apart fill the four beats exactly.
        const std::vector arpeggio{chord[0], chord[1], chord[2], chord[1], chord[0], chord[1], chord[2], chord[1]};
        // Five beats in a bar of four, so one chord is still fading while the next swells. The
        // last one runs to 19.8 seconds, and Render folds the extra .6 onto the start of the loop.
        main.phrases.push_back({Pad, chord, 5 * kBeat, 0, start, 0, .3});
        // Falls on beats 0, 1.5 and 3 of the bar, the last note a fifth higher.
        main.phrases.push_back({Pluck, {root, root, root + 7}, 1.5f * kBeat, 1.5f * kBeat, start, 0, .7});
        main.phrases.push_back({Mallet, arpeggio, kBeat, kBeat / 2, start, 0, .35});
        // Four notes come .6 seconds apart and two come 1.2 apart; each lasts 1.5, so it rings
        // into the next.
        main.phrases.push_back({Bell, tune, 2.5f * kBeat, 4 * kBeat / tune.size(), start, 0, .5});
        // Starts half a beat late, so the strokes fall between the beats.
        main.phrases.push_back({Burst, {52, 52, 52, 52}, .05, kBeat, start + kBeat / 2, 0, .06});
        main.loopLength += 4 * kBeat;
    }
    return {main};
}

// Each loop is one tune phrase that spans it all, plus three phrases of accompaniment for each
// bar. With four roots and a beat of .46, musicsky has bars of 1.84 seconds and a loop of 7.36.
std::vector<Score> SampleGameMusic() {
    struct Loop {
        const char* name;
        float beat;
        Instrument lead;
        /// One for each bar of four beats; the tune has two notes to a beat.
        std::vector<float> roots;
        // Needs eight notes for each root: 32 notes at half a beat fill four bars. A longer tune
        // would run past loopLength and be mixed over the start.
        std::vector<float> tune;
    };
    const Loop loops[] = {
        {"musicsky", .46, Mallet, {-12, -19, -15, -17}, {12, 16, 19, 16, 24, 19, 16, 19, 17, 21, 24,
                                                         21, 17, 12, 17, 21, 16, 21, 24, 21, 16, 12,
                                                         16, 21, 19, 23, 26, 23, 19, 17, 16, 14}},
        {"musicneon", .42, Chip, {-15, -19, -12, -17}, {9, 16, 12, 16, 9, 16, 14, 12, 9, 17, 12, 17, 9,  17, 16, 12,
                                                        7, 16, 12, 16, 7, 16, 19, 16, 7, 14, 11, 14, 19, 17, 14, 11}},
        {"musicspace", .44, Bell, {-15, -15, -19, -20}, {9, 16, 21, 16, 23, 16, 21, 16, 9, 16, 21, 16, 24, 23, 21, 16,
                                                         5, 12, 21, 12, 24, 12, 21, 12, 4, 11, 19, 11, 23, 19, 16, 11}},
        {"musicdusk", .54, Pluck, {-19, -12, -22, -17}, {17, 12, 9,  12, 17, 19, 21, 17, 16, 12, 7,
                                                         12, 16, 17, 19, 16, 14, 9,  5,  9,  14, 16,
                                                         17, 14, 11, 14, 19, 14, 11, 7,  11, 14}},
        {"musicrush", .38, Mallet, {-12, -15, -22, -17}, {19, 12, 19, 12, 19, 12, 21, 19, 21, 12, 21,
                                                          12, 21, 12, 23, 21, 21, 14, 21, 14, 21, 14,
                                                          24, 21, 23, 14, 23, 14, 26, 24, 23, 21}},
    };

    std::vector<Score> scores;
    for (const auto& [name, beat, lead, roots, tune] : loops) {
        // The reference stays valid while the bars are added, since scores grows only at the start
        // of a round.
        Score& score = scores.emplace_back(Score{name, {{lead, tune, beat, beat / 2, 0, 0, .4}}});
        for (const float root : roots) {
            const float start = score.loopLength;
            // Root and fifth without a third, which leaves major or minor to the tune. A root on B
            // would bring in F sharp, outside C major.
            score.phrases.push_back({Pad, {root + 12, root + 19}, 5 * beat, 0, start, 0, .25});
            score.phrases.push_back({Pluck, {root, root + 12, root, root + 7}, beat, beat, start, 0, .7});
            // The sums here must stay float: beat is no constant, and narrowing a double inside
            // braces does not compile.
            score.phrases.push_back({Burst, {52, 52, 52, 52}, .05, beat, start + beat / 2, 0, .08});
            score.loopLength += 4 * beat;
        }
    }
    return scores;
}

}  // namespace zelto::sounds
