/*
 * Checks the image list in two steps: the listed sizes against the sizes the layout relies on,
 * then each built file against its listed size. A wrong size is therefore caught whether it stands
 * in the list or in the file.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace gm {
namespace {

struct ImageEntry {
  std::string name;
  int width = 0;
  int height = 0;
};

// art/IMAGES.txt: "name width height" per line, '#' starts a comment line.
std::vector<ImageEntry> readImageList() {
  std::vector<ImageEntry> entries;
  // A file that cannot be opened yields no lines and so an empty list, which the test asserts
  // against.
  std::ifstream in(std::string(GLOVEMONT_SOURCE_DIR) + "/art/IMAGES.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    ImageEntry e;
    // A missing number leaves the size at 0, so the entry stays in the list and fails the
    // comparison with its image.
    fields >> e.name >> e.width >> e.height;
    entries.push_back(e);
  }
  return entries;
}

// Every image the game loads is built into the asset directory at its listed size,
// and the fixed-size pieces the screens lay out around keep their sizes.
TEST(Images, EveryListedImageIsBuiltAtItsSize) {
  const std::vector<ImageEntry> entries = readImageList();
  ASSERT_FALSE(entries.empty()) << "art/IMAGES.txt is missing or empty";

  struct Fixed {
    const char* prefix;
    int width;
    int height;
  };
  const Fixed fixed[] = {
      {"button_115x80", 115, 80}, {"button_115x60", 115, 60}, {"button_800x80", 800, 80},
      {"office_1.jpg", 1280, 962}, {"boxer_gym.jpg", 1280, 962}, {"contract_bkgnd.jpg", 1280, 962},
      {"start_background.jpg", 1280, 962}, {"wait_background.jpg", 1280, 962}, {"house_ad.png", 1280, 962},
  };

  for (const ImageEntry& e : entries) {
    SCOPED_TRACE(e.name);
    for (const Fixed& f : fixed) {
      // rfind from position 0 is a prefix test, so one row covers a whole family of buttons.
      if (e.name.rfind(f.prefix, 0) == 0) {
        EXPECT_EQ(e.width, f.width);
        EXPECT_EQ(e.height, f.height);
      }
    }
    // Both parts are needed: ralo_records_bkgnd.jpg counts as a background, dialogue_bkgnd.png
    // does not.
    const bool background = e.name.rfind("ralo_", 0) == 0 && e.name.find("_bkgnd") != std::string::npos;
    if (background) {
      EXPECT_EQ(e.width, 1280);
      EXPECT_EQ(e.height, 962);
    }

    const std::string path = std::string(GLOVEMONT_ASSET_DIR) + "/images/" + e.name;
    SDL_Surface* image = IMG_Load(path.c_str());
    // Records the failure and goes on, so one run names every image that does not load.
    if (image == nullptr) {
      ADD_FAILURE() << path << ": " << IMG_GetError();
      continue;
    }
    EXPECT_EQ(image->w, e.width);
    EXPECT_EQ(image->h, e.height);
    SDL_FreeSurface(image);
  }
}

}  // namespace
}  // namespace gm
