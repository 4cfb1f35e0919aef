balance @ROOT@/examples/glider.txt
