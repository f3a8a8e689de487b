// Runs nothing: its executable exists to build the precompiled header that
// the test executables reuse, compiled the way they are.
int main()
{
    return 0;
}
