/* The floor of a time-lapse: a process that writes given frames as a looping animated GIF
 * through giflib, as `snapshot --from --to --step -o FILE.gif` does, and does nothing else.
 *   gif_floor FRAMES.raw OUT.gif      encodes the frames of FRAMES.raw into OUT.gif
 *   gif_floor --raw IN.gif FRAMES.raw writes IN.gif's palette and frames as FRAMES.raw (to
 *                                     prepare the first form): a line "WIDTH HEIGHT FRAMES
 *                                     COLOURS", the palette as RGB bytes, then each frame's
 *                                     palette indexes, row by row */
#include <gif_lib.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int Fail(const char* what, const char* path) {
  fprintf(stderr, "gif_floor: %s %s\n", what, path);
  return 1;
}

static int ToRaw(const char* in, const char* out) {
  int error = 0;
  GifFileType* gif = DGifOpenFileName(in, &error);
  if (!gif || DGifSlurp(gif) != GIF_OK || !gif->SColorMap) return Fail("cannot read", in);
  FILE* f = fopen(out, "wb");
  if (!f) return Fail("cannot write", out);
  const ColorMapObject* map = gif->SColorMap;
  fprintf(f, "%d %d %d %d\n", gif->SWidth, gif->SHeight, gif->ImageCount, map->ColorCount);
  fwrite(map->Colors, sizeof(GifColorType), (size_t)map->ColorCount, f);
  for (int i = 0; i < gif->ImageCount; ++i)
    fwrite(gif->SavedImages[i].RasterBits, 1, (size_t)gif->SWidth * (size_t)gif->SHeight, f);
  if (fclose(f) != 0) return Fail("cannot write", out);
  DGifCloseFile(gif, &error);
  return 0;
}

int main(int argc, char** argv) {
  if (argc == 4 && strcmp(argv[1], "--raw") == 0) return ToRaw(argv[2], argv[3]);
  if (argc != 3) {
    fputs("usage: gif_floor FRAMES.raw OUT.gif | gif_floor --raw IN.gif FRAMES.raw\n", stderr);
    return 2;
  }
  FILE* f = fopen(argv[1], "rb");
  int width = 0, height = 0, frames = 0, colours = 0;
  if (!f || fscanf(f, "%d %d %d %d", &width, &height, &frames, &colours) != 4 || fgetc(f) != '\n')
    return Fail("cannot read", argv[1]);
  ColorMapObject* map = GifMakeMapObject(colours, NULL);
  const size_t size = (size_t)width * (size_t)height;
  GifByteType* pixels = malloc(size);
  if (!map || !pixels || fread(map->Colors, sizeof(GifColorType), (size_t)colours, f) != (size_t)colours)
    return Fail("cannot read", argv[1]);
  int error = 0;
  GifFileType* gif = EGifOpenFileName(argv[2], false, &error);
  if (!gif) return Fail("cannot write", argv[2]);
  EGifSetGifVersion(gif, true);
  static const GifByteType Loop[] = {1, 0, 0};
  int ok = EGifPutScreenDesc(gif, width, height, 8, 0, map) == GIF_OK &&
           EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_OK && EGifPutExtensionBlock(gif, 3, Loop) == GIF_OK &&
           EGifPutExtensionTrailer(gif) == GIF_OK;
  for (int i = 0; ok && i < frames; ++i) {
    if (fread(pixels, 1, size, f) != size) return Fail("cannot read", argv[1]);
    GraphicsControlBlock control = {DISPOSE_DO_NOT, false, 10, NO_TRANSPARENT_COLOR};
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK &&
         EGifPutImageDesc(gif, 0, 0, width, height, false, NULL) == GIF_OK &&
         EGifPutLine(gif, pixels, (int)size) == GIF_OK;
  }
  fclose(f);
  free(pixels);
  GifFreeMapObject(map);
  if (EGifCloseFile(gif, &error) != GIF_OK || !ok) return Fail("cannot write", argv[2]);
  return 0;
}
