/* The floor of a snapshot: a process that writes given pixels as a PNG file through libpng's
 * simplified API, as the snapshot does, and does nothing else.
 *   png_floor PIXELS.rgb WIDTH HEIGHT OUT.png   writes the raw RGB pixels as OUT.png
 *   png_floor --rgb IN.png PIXELS.rgb           writes IN.png's pixels as raw RGB and prints
 *                                               "WIDTH HEIGHT" (to prepare the first form) */
#include <png.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int Fail(const char* what, const char* path) {
  fprintf(stderr, "png_floor: %s %s\n", what, path);
  return 1;
}

static int ToRgb(const char* in, const char* out) {
  png_image image;
  memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, in)) return Fail("cannot read", in);
  image.format = PNG_FORMAT_RGB;
  const size_t size = PNG_IMAGE_SIZE(image);
  png_bytep pixels = malloc(size);
  if (!pixels || !png_image_finish_read(&image, NULL, pixels, 0, NULL)) return Fail("cannot decode", in);
  FILE* f = fopen(out, "wb");
  if (!f || fwrite(pixels, 1, size, f) != size || fclose(f) != 0) return Fail("cannot write", out);
  printf("%u %u\n", image.width, image.height);
  free(pixels);
  return 0;
}

int main(int argc, char** argv) {
  if (argc == 4 && strcmp(argv[1], "--rgb") == 0) return ToRgb(argv[2], argv[3]);
  if (argc != 5) {
    fputs("usage: png_floor PIXELS.rgb WIDTH HEIGHT OUT.png | png_floor --rgb IN.png PIXELS.rgb\n", stderr);
    return 2;
  }
  png_image image;
  memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = (png_uint_32)strtoul(argv[2], NULL, 10);
  image.height = (png_uint_32)strtoul(argv[3], NULL, 10);
  image.format = PNG_FORMAT_RGB;
  const size_t size = PNG_IMAGE_SIZE(image);
  png_bytep pixels = malloc(size);
  FILE* f = fopen(argv[1], "rb");
  if (!pixels || !f || fread(pixels, 1, size, f) != size) return Fail("cannot read", argv[1]);
  fclose(f);
  const int ok = png_image_write_to_file(&image, argv[4], 0, pixels, 0, NULL);
  free(pixels);
  return ok ? 0 : Fail("cannot write", argv[4]);
}
