#include "engine/store.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <system_error>
#include <sstream>

#include <unistd.h>

namespace gm {

namespace fs = std::filesystem;

JsonStore::JsonStore(fs::path dir) : dir_(std::move(dir)) {
  std::error_code ec;
  fs::create_directories(dir_, ec);
  if (ec) std::cerr << "glovemont: cannot create data folder " << dir_ << ": " << ec.message() << "\n";
}

fs::path JsonStore::pathOf(const std::string& name) const { return dir_ / name; }

bool JsonStore::exists(const std::string& name) const {
  std::error_code ec;
  return fs::is_regular_file(pathOf(name), ec);
}

bool JsonStore::save(const nlohmann::json& table, const std::string& name) {
  const fs::path target = pathOf(name);
  const fs::path temp = dir_ / (name + ".tmp");
  std::string text;
  try {
    text = table.dump();
  } catch (const std::exception& e) {
    std::cerr << "glovemont: cannot encode " << name << ": " << e.what() << "\n";
    return false;
  }
  auto fails = [&](SaveStep step) { return failAt && failAt(step); };
  {
    FILE* f = fails(SaveStep::open) ? nullptr : std::fopen(temp.c_str(), "wb");
    if (!f) {
      std::cerr << "glovemont: cannot write " << temp << "; " << name << " is unchanged\n";
      return false;
    }
    const std::size_t written = fails(SaveStep::write) ? text.size() / 2 : std::fwrite(text.data(), 1, text.size(), f);
    bool ok = written == text.size() && std::fflush(f) == 0;
    ok = ok && !fails(SaveStep::sync) && fsync(fileno(f)) == 0;
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) {
      std::cerr << "glovemont: writing " << temp << " failed; " << name << " is unchanged\n";
      std::error_code ec;
      fs::remove(temp, ec);
      return false;
    }
  }
  if (beforeRename && !beforeRename()) return false;
  std::error_code ec;
  if (fails(SaveStep::rename)) ec = std::make_error_code(std::errc::no_space_on_device);
  else fs::rename(temp, target, ec);
  if (ec) {
    std::cerr << "glovemont: cannot replace " << target << ": " << ec.message() << "; " << name << " is unchanged\n";
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

std::optional<nlohmann::json> JsonStore::load(const std::string& name) const {
  std::ifstream in(pathOf(name), std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream ss;
  ss << in.rdbuf();
  try {
    return nlohmann::json::parse(ss.str());
  } catch (const std::exception& e) {
    std::cerr << "glovemont: " << name << " is not a readable save (" << e.what() << "); treating it as empty\n";
    return std::nullopt;
  }
}

}  // namespace gm
