// Writes every sound of the game as a WAV file, and the Qt resource list naming them.
//   quillbay-soundgen OUTPUT_DIR NUMBER...  ->  OUTPUT_DIR/sounds/NUMBER.wav, OUTPUT_DIR/sounds.qrc
// The numbers are those the build expects; they must be the sound catalogue's.
#include "sound_catalogue.h"
#include "sound_recipe.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

using namespace quillbay::sounds;

namespace {

std::vector<std::uint8_t> makeSound(const SoundRecipe& recipe) {
    const int rate = recipe.format.rate;
    const auto frames = static_cast<std::size_t>(std::lround(recipe.seconds * rate));
    std::vector<Signal> channels = recipe.render(rate, frames);
    // All channels share one scale, so a stereo image keeps its balance.
    float loudest = 0;
    for (const Signal& channel : channels) {
        for (float s : channel) {
            loudest = std::max(loudest, std::abs(s));
        }
    }
    for (Signal& channel : channels) {
        channel.resize(frames);
        if (loudest > 0) {
            for (float& s : channel) {
                s = static_cast<float>(s * recipe.peak / loudest);
            }
        }
        fadeEnds(channel, rate, recipe.fadeIn, recipe.fadeOut);
    }
    return encodeWav(recipe.format, channels);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: quillbay-soundgen OUTPUT_DIR NUMBER...\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];
    std::filesystem::create_directories(root / "sounds");

    std::vector<SoundRecipe> recipes = musicRecipes();
    for (SoundRecipe& recipe : effectRecipes()) {
        recipes.push_back(std::move(recipe));
    }
    std::sort(recipes.begin(), recipes.end(),
              [](const SoundRecipe& a, const SoundRecipe& b) { return a.number < b.number; });
    // One recipe for each sound of the catalogue, and the build expecting just those.
    std::vector<int> made;
    for (const SoundRecipe& recipe : recipes) {
        made.push_back(recipe.number);
    }
    std::vector<int> expected;
    for (int i = 2; i < argc; ++i) {
        expected.push_back(std::atoi(argv[i]));
    }
    std::vector<int> catalogue(quillbay::SoundNumbers.begin(), quillbay::SoundNumbers.end());
    std::sort(expected.begin(), expected.end());
    std::sort(catalogue.begin(), catalogue.end());
    if (made != catalogue || expected != catalogue) {
        std::cerr << "quillbay-soundgen: recipes, build list and sound catalogue differ\n";
        return 1;
    }

    std::ofstream qrc(root / "sounds.qrc", std::ios::trunc);
    qrc << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const SoundRecipe& recipe : recipes) {
        const std::string name = "sounds/" + std::to_string(recipe.number) + ".wav";
        if (!writeFile((root / name).string(), makeSound(recipe))) {
            std::cerr << "quillbay-soundgen: cannot write " << (root / name) << '\n';
            return 1;
        }
        qrc << "  <file>" << name << "</file>\n";
    }
    qrc << "</qresource>\n</RCC>\n";
    return qrc ? 0 : 1;
}
