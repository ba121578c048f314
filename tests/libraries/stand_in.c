/* A stand-in for a library the program opens on first use: the library's
   name, none of its functions. */
int garnavo_stand_in(void)
{
    return 0;
}
