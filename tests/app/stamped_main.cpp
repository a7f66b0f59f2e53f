// A program that does nothing; the build stamps a version into it so that
// tst_fileversion has real executables to read.
int main()
{
    return 0;
}
