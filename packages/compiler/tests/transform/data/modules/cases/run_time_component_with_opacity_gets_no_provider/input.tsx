<Card className="opacity-50 hover:p-4" />;
