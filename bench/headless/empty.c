/* The floor of a whole process: one that does nothing. */
int main(void) { return 0; }
